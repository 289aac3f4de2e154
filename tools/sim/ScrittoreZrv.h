#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::sim {

// Writes a game file message by message, never holding more than its
// buffer. Every message is framed as STX code payload EOT between the marks
// « and » (Latin-1 bytes, or their UTF-8 form), which the reader drops; the
// file ends with CR LF after the last », so that » is its third byte from
// the end, where the open test looks for it.
class ScrittoreZrv
{
public:
    enum class Segni
    {
        Latin1,
        Utf8
    };

    // Throws std::runtime_error when the file cannot be created.
    ScrittoreZrv(const std::string& percorso, Segni segni);
    ~ScrittoreZrv();
    ScrittoreZrv(const ScrittoreZrv&) = delete;
    ScrittoreZrv& operator=(const ScrittoreZrv&) = delete;

    // Throws std::logic_error for a payload holding a framing byte.
    void messaggio(char codice, std::string_view payload);
    // Flushes and closes; throws std::runtime_error when writing failed.
    void chiudi();

    static std::string esadecimale(const std::vector<unsigned char>& byte);

private:
    void scrivi(std::string_view byte);

    std::string m_percorso;
    Segni m_segni;
    std::FILE* m_file = nullptr;
    std::string m_buffer;
};

} // namespace zarvo::sim
