# The save file's real peer: a small C# program whose BinaryFormatter reads the game's files and
# writes files for the game to read, with the record's classes written from the game's table of
# members (SavePeerRecords.cs). Built with Mono's compiler when Mono is installed (Debian:
# mono-mcs, mono-runtime); without it the peer tests report themselves skipped.
find_program(SOLEMILL_MCS mcs)
find_program(SOLEMILL_MONO mono)
if(TARGET state_tests AND SOLEMILL_MCS AND SOLEMILL_MONO)
  set(save_peer_source ${PROJECT_SOURCE_DIR}/tests/state/mono/SavePeer.cs
                       ${PROJECT_SOURCE_DIR}/tests/state/mono/SavePeerRecords.cs)
  set(save_peer ${CMAKE_BINARY_DIR}/tests/state/SavePeer.exe)
  add_custom_command(
    OUTPUT ${save_peer}
    # Ninja makes an output's folder itself, Make does not.
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/tests/state
    COMMAND ${SOLEMILL_MCS} -nologo -warnaserror -out:${save_peer} ${save_peer_source}
    DEPENDS ${save_peer_source}
    COMMENT "Building the Mono save peer")
  add_custom_target(save_mono_peer ALL DEPENDS ${save_peer})
  add_dependencies(state_tests save_mono_peer)
  target_compile_definitions(state_tests PRIVATE
    SOLEMILL_MONO="${SOLEMILL_MONO}" SOLEMILL_SAVE_PEER="${save_peer}")
elseif(TARGET state_tests)
  message(STATUS "Mono not found: the save-file peer tests will be skipped")
endif()
