#include "RandomSequence.h"

int CRandomSequence::Draw() {
    m_nState = m_nState * 1103515245u + 12345u;
    return int((m_nState / 65536u) % 32768u);
}
