#pragma once
// Splits what a source of bytes gives into lines. A line ends at LF, CR LF or a lone CR, and the
// last line may end at the end of input. A line keeps at most MAX_LINE bytes: the rest up to its
// end is read and dropped, and the line is marked as cut.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

class CLineReader {
  public:
    static constexpr size_t MAX_LINE = 64 * 1024;
    // Fills the buffer with up to capacity bytes and gives their count; 0 once the input has
    // ended (or cannot be read).
    using Source = std::function<size_t(char* buffer, size_t capacity)>;

    explicit CLineReader(Source source) : m_Source(std::move(source)) {}

    // The next line without its end; false once the input has ended and nothing is left.
    bool ReadLine(std::string* line, bool* cut);

  private:
    bool Refill();

    Source m_Source;
    char m_Buffer[4096];
    size_t m_nPos = 0;
    size_t m_nEnd = 0;
    bool m_bSkipLf = false; // the last line ended at a CR, so an LF right after it belongs to it
};
