# The tests that flood the loopback from several processes of another user take every core they
# can, and what they measure is held within 100 ms: they run alone, after the rest, so that neither
# they nor the tests beside them time what the other takes.
set_tests_properties(
    ServicesProgramAndOtherUsers.AnotherUsersResetsDoNotHoldTheirUserBack
    AppServicesAndOtherUsers.AnotherUsersResetsDoNotHoldTheirUserBack
    PROPERTIES RUN_SERIAL TRUE)
