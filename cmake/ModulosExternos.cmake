# Links the plug-ins MODULOS (separated by commas) of the build folder ORIGEM (its bin/) into
# DESTINO, so the host there loads them beside it. Fails when one is missing:
# the tests that need the plug-ins would otherwise run without them.
string(REPLACE "," ";" MODULOS "${MODULOS}")
foreach(m ${MODULOS})
  set(achado "")
  foreach(nome lib${m}.so ${m}.so)
    if(EXISTS ${ORIGEM}/${nome})
      set(achado ${nome})
      break()
    endif()
  endforeach()
  if(NOT achado)
    message(FATAL_ERROR "O plug-in ${m} não está em ${ORIGEM}: compile antes a build normal (scripts/build.sh).")
  endif()
  file(CREATE_LINK ${ORIGEM}/${achado} ${DESTINO}/${achado} SYMBOLIC)
endforeach()
