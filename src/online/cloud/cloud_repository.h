#pragma once

#include <map>

#include "core/online/i_cloud_component.h"
#include "core/records/repository.h"
#include "core/time/date_time.h"
#include "online/cloud/cloud_records.h"
#include "platform/cloud/realtime_database.h"

namespace qv::online {

// A local copy of one node of the realtime database, by user id. The first Fetch that finds any children
// fills it; each later one merges the changes heard since. Only the player's own record is ever written.
template <class T>
class CloudRepository : public Repository<T> {
public:
    using Records = std::map<std::string, T>;

    // Fails if nobody is signed in or the player has a record.
    Routine Add(T value) override;
    Routine Fetch() override;

    // Fails if the player has no record. After a failed write the local record keeps its values.
    Routine Push() override;

    // The player's own record, or null.
    const T* UserData() const { return const_cast<CloudRepository*>(this)->OwnRecord(); }
    const Records& Data() const { return _data; }

    // Gets the diagnostic lines, which are otherwise dropped.
    void SetLogger(std::function<void(const std::string&)> logger) { _logger = std::move(logger); }

protected:
    CloudRepository(ICloudAuth& auth, const std::string& node, const std::string& specificChild = "");

    T* OwnRecord();

private:
    void OnChildEvent(const RealtimeDatabase::ChildEvent& event);
    void Merge();
    Routine Write(std::string userId);
    void Log(std::string_view message) const;

    Handle<ICloudAuth> _auth;
    std::string _path;
    std::string _logSender;
    std::function<void(const std::string&)> _logger;
    Records _data;
    Records _updates;
    bool _isFetched = false;
};

// The setters below change the player's own record, and do nothing while there is none.

class PlayerProfileRepository final : public CloudRepository<PlayerProfileModel> {
public:
    explicit PlayerProfileRepository(ICloudAuth& auth) : CloudRepository(auth, "player-profile") {}

    PlayerProfileRepository& SetName(std::string value);
};

class ScoreRepository final : public CloudRepository<PlayerScoreModel> {
public:
    explicit ScoreRepository(ICloudAuth& auth) : CloudRepository(auth, "score") {}

    ScoreRepository& SetScore(int value);
    ScoreRepository& SetUpdateTimeUtc(std::int64_t value);
};

// The board of the month that holds the date.
class LeaderboardRepository final : public CloudRepository<LeaderboardScoreModel> {
public:
    LeaderboardRepository(ICloudAuth& auth, DateTime dateUtc);

    // A score below the month's start lowers the start, so the gain is never negative.
    LeaderboardRepository& SetScore(int value);
    LeaderboardRepository& SetUpdateTimeUtc(std::int64_t value);
};

}  // namespace qv::online
