#pragma once
// Every allocation the test program makes through operator new is counted, so that a test can
// tell that the code it runs allocates nothing.
long AllocationCount();
