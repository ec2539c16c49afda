#include "Board.h"
#include "PlatformFile.h"

namespace {

// Two bits per cell, the first cell of each byte in the two highest bits.
int CodeShift(int cell) {
    return 6 - 2 * (cell % 4);
}

int CodeOf(int value) {
    switch (value) {
    case CELL_EMPTY:
        return 1;
    case CELL_BLACK:
        return 2;
    case CELL_WHITE:
        return 3;
    default:
        return 0;
    }
}

int ValueOf(int code) {
    return code == 1 ? CELL_EMPTY : (code == 2 ? CELL_BLACK : CELL_WHITE);
}

// The whole file, or nothing: a missing name is not created, and a file of any other size is
// refused before a byte of it is read.
bool ReadSavedGame(const WCHAR* path, BYTE (&bytes)[SAVED_GAME_BYTES]) {
    const HANDLE file =
        CreateFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD high = 0;
    DWORD read = 0;
    if (GetFileSize(file, &high) == SAVED_GAME_BYTES && high == 0)
        ReadFile(file, bytes, SAVED_GAME_BYTES, &read);
    CloseHandle(file);
    return read == SAVED_GAME_BYTES;
}

// False at the first code 0; the low six bits of the last byte are not read.
bool DecodeCells(const BYTE (&bytes)[SAVED_GAME_BYTES], int32_t (&values)[BOARD_CELLS]) {
    for (int c = 0; c < BOARD_CELLS; ++c) {
        const int code = (bytes[c / 4] >> CodeShift(c)) & 3;
        if (code == 0) return false;
        values[c] = ValueOf(code);
    }
    return true;
}

} // namespace

int CBoard::SaveToFile(const WCHAR* path) const {
    BYTE bytes[SAVED_GAME_BYTES] = {};
    for (int c = 0; c < BOARD_CELLS; ++c) {
        const int code = CodeOf(m_pCells[c]);
        if (code == 0) return 0;
        bytes[c / 4] |= BYTE(code << CodeShift(c));
    }
    return CreateWholeFile(path, bytes, SAVED_GAME_BYTES) ? 1 : 0; // whole, or no file at all
}

// Nothing changes unless every cell of the file is valid.
int CBoard::LoadFromFile(const WCHAR* path) {
    BYTE bytes[SAVED_GAME_BYTES] = {};
    int32_t values[BOARD_CELLS];
    if (!ReadSavedGame(path, bytes) || !DecodeCells(bytes, values)) return 0;
    for (int c = 0; c < BOARD_CELLS; ++c)
        StoreCell(c / m_nHeight, c % m_nHeight, values[c]);
    return 1;
}
