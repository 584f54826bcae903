#pragma once

#include "core/records/archive.h"
#include "core/time/date_time.h"

namespace qv::online {

// The envelope of every successful answer, and all that is read of the answer to a write.
struct SuccessResponse {
    std::int64_t timestamp = 0;  // the server's time, in Unix milliseconds
    QV_FIELDS(timestamp)

    // DateTime::MinValue() when the server sent none.
    DateTime FromTimestamp() const {
        return timestamp > 0 ? DateTime::FromUnixMilliseconds(timestamp) : DateTime::MinValue();
    }

    // An answer that lacks what it was asked for counts as none.
    bool IsComplete() const { return true; }
};

template <class T>
struct DataResponse : SuccessResponse {
    std::optional<T> data;
    QV_FIELDS(timestamp, data)

    bool IsComplete() const { return data.has_value(); }
};

// The server's error body. The code is the body's, whatever the status line says; 0 is a transport failure.
struct ApiException {
    int statusCode = 0;
    std::string message;
    QV_FIELDS(statusCode, message)
};

// The outcome of a request. An answer that could not be read leaves both parts empty.
template <class T>
struct ApiResponse {
    std::optional<T> success;
    std::optional<ApiException> exception;

    bool IsSuccess() const { return success && !exception; }
};

}  // namespace qv::online
