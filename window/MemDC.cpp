#include "MemDC.h"

CMemDC::CMemDC(CDC* pTargetDC) : m_bReady(CreateSharedDC(pTargetDC) != FALSE) {}

CMemDC::~CMemDC() {
    DeleteDC();
}
