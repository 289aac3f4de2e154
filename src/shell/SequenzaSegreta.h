#pragma once

namespace zarvo {

// The hidden key sequence: the reset key sets the total to its own code,
// every other key adds its code; the total 663 ("z" then "lista") opens the
// hidden part of the panel.
class SequenzaSegreta
{
public:
    static constexpr unsigned char tastoAzzeramento = 'z';
    static constexpr int totaleSegreto = 663;

    // Counts one typed byte; true when the total reaches the secret one.
    bool premi(unsigned char carattere);
    int totale() const { return m_totale; }

private:
    int m_totale = 0;
};

} // namespace zarvo
