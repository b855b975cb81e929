#pragma once
// Periodicity of a seniority-annuity event, named by the fourth group of its
// structure code ("01.01.13.05": five years).
#include <string_view>

enum TnTipoAnuidade {
  tnAnuidadeIndefinida = 0,
  tnAnuenio = 1,
  tnBienio = 2,
  tnTrienio = 3,
  tnQuadrienio = 4,
  tnQuinquenio = 5,
  tnTempoServico = 6
};

// The periodicity of an annuity structure: "01"-"05" give one to five years, "06" the service-time scale; any
// other fourth group (or a structure without one) is undefined.
TnTipoAnuidade PegarTipoAnuidade(std::string_view estrutura);
