#pragma once

#include <string>

namespace zarvo {

// The files the page gives the core live in the module's memory, each in a
// folder of its own, so that a new file never overwrites one still open.
// The name is kept as the core keeps every text, in Windows-1252, without
// any folder the page's name may carry.
class FilePagina
{
public:
    FilePagina() = default;
    FilePagina(const std::string& contenuto, const std::string& nomeUtf8);
    FilePagina(FilePagina&& altro) noexcept;
    FilePagina& operator=(FilePagina&& altro) noexcept;
    FilePagina(const FilePagina&) = delete;
    FilePagina& operator=(const FilePagina&) = delete;
    ~FilePagina();

    const std::string& percorso() const { return m_percorso; }

private:
    void cancella();

    std::string m_percorso;
};

} // namespace zarvo
