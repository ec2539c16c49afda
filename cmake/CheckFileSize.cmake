# Fails when FILE is larger than LIMIT bytes, and says how large it is either way.
# Run as: cmake -DFILE=<path> -DLIMIT=<bytes> -P CheckFileSize.cmake
file(SIZE ${FILE} size)
if(size GREATER LIMIT)
    message(FATAL_ERROR "${FILE} is ${size} bytes, more than the ${LIMIT} allowed")
endif()
message(STATUS "${FILE}: ${size} bytes of the ${LIMIT} allowed")
