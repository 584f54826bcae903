#pragma once

#include "engine/routine/task.h"

namespace qv {

// Records that are kept somewhere else. An operation that fails raises in the routine that awaits it.
template <class T>
class IRepository {
public:
    virtual ~IRepository() = default;

    virtual Routine Add(T value) = 0;
    virtual Routine Fetch() = 0;
    virtual Routine Push() = 0;
};

// Being an Object, it takes its unfinished operations with it when it goes.
template <class T>
class Repository : public Object, public virtual IRepository<T> {};

}  // namespace qv
