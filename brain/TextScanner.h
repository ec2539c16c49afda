#pragma once
// Reads the fields of one protocol line: words, integers and single characters, with blanks
// between them allowed. Integers saturate instead of overflowing, so any digit string is safe.
#include <cstdint>
#include <string_view>

class CTextScanner {
  public:
    explicit CTextScanner(std::string_view text) : m_Text(text) {}

    // Optional sign and at least one digit; beyond the int64 range the value sticks at the bound.
    bool ReadInteger(int64_t* value);
    bool Expect(char c);
    // The next run of non-blank characters; empty at the end.
    std::string_view ReadWord();
    // What is left, without the blanks around it.
    std::string_view Rest();
    bool AtEnd();

  private:
    void SkipBlanks();

    std::string_view m_Text;
    size_t m_nPos = 0;
};
