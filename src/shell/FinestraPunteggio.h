#pragma once

#include <QDialog>

namespace zarvo {

struct StatoGioco;

// The score window frmScore shown at the end of every hand: both sides'
// items, the hand total, the match total and the victory points. Modal; its
// "OK" button closes it.
class FinestraPunteggio : public QDialog
{
    Q_OBJECT

public:
    FinestraPunteggio(const StatoGioco& stato, int Durata, QWidget* parent = nullptr);
};

} // namespace zarvo
