#pragma once

#include <QDialog>
#include <QString>
#include <exception>
#include <filesystem>

class QLabel;
class QLineEdit;

namespace zarvo {

// The library the windows use: the shared one the settings name, or else
// this computer's file.
std::filesystem::path DatabaseArchivio();

// Why a library cannot be used, in the language of this run: a shared
// library's failure in the user's words, any other as it was told.
QString TestoErroreArchivio(const std::exception& errore);

// "Archivio condiviso", the library window's setting: the address of a
// club's library on a PostgreSQL server, kept in Zarvo's settings. An
// address holding a password is refused, so that none is ever kept; the
// password comes from ~/.pgpass or PGPASSWORD. Empty, the windows use this
// computer's library.
class DialogoArchivioCondiviso : public QDialog
{
    Q_OBJECT

public:
    explicit DialogoArchivioCondiviso(QWidget* genitore = nullptr);

    void accept() override;

private:
    QLineEdit* m_indirizzo;
    QLabel* m_errore;
};

} // namespace zarvo
