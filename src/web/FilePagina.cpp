/*
 * Writes the page's bytes into a fresh numbered folder and deletes that whole folder when the
 * owner is destroyed or receives another file by move. A moved-from object holds an empty path and
 * deletes nothing.
 */
#include "FilePagina.h"

#include "base/Cp1252.h"
#include "log/Apertura.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace zarvo {

namespace {

// It only grows, so each file gets a folder number not used before in this module.
unsigned long long cartelle = 0;

} // namespace

FilePagina::FilePagina(const std::string& contenuto, const std::string& nomeUtf8)
{
    std::string breve = NomeFileBreve(Utf8ToCp1252(nomeUtf8));
    if (breve.empty() || breve == "." || breve == "..")
        breve = "partita.zrv";
    const std::string cartella = "/file/" + std::to_string(++cartelle);
    std::filesystem::create_directories(cartella);
    m_percorso = cartella + '/' + breve;
    std::ofstream(m_percorso, std::ios::binary | std::ios::trunc)
        .write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
}

FilePagina::FilePagina(FilePagina&& altro) noexcept
    : m_percorso(std::exchange(altro.m_percorso, {}))
{ }

FilePagina& FilePagina::operator=(FilePagina&& altro) noexcept
{
    if (this != &altro) {
        cancella();
        m_percorso = std::exchange(altro.m_percorso, {});
    }
    return *this;
}

FilePagina::~FilePagina()
{
    cancella();
}

void FilePagina::cancella()
{
    if (m_percorso.empty())
        return;
    std::error_code errore;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(std::filesystem::path(m_percorso).parent_path(), errore);
    m_percorso.clear();
}

} // namespace zarvo
