#pragma once
// eSocial dismissal motives and worker categories as enumerations, with the
// conversion from the codes stored in the registers.
#include <cstdint>

#include "platform/core/Variant.h"

namespace pl {

// Dismissal motive of the eSocial motive table. The ordinal is the motive's
// two-digit code (1 to 45); 0 stands for no motive.
enum class TneSocialMotivoDesligamento : std::uint8_t {
  nmdNenhum = 0,
  nmdMotivo40 = 40,  // early ends of an apprenticeship contract
  nmdMotivo41 = 41,
};
constexpr int kUltimoMotivoDesligamento = 45;

// The motive of a stored code ("02", 2 or "2"); an empty, unknown or
// non-numeric code gives nmdNenhum.
TneSocialMotivoDesligamento MotivoDesligamentoDeCodigo(const Variant& codigo);

// Worker category of eSocial, in the order of the category table; 0 stands
// for no category. Ordinal 3 is the apprentice employee (code 103).
enum class TneSocialCategoria : std::uint8_t {
  nctNenhuma = 0,
  nctEmpregadoGeral = 1,      // 101
  nctEmpregadoRural = 2,      // 102
  nctEmpregadoAprendiz = 3,   // 103
  nctAvulsoPortuario = 10,    // 201: dock worker without bond
  nctAvulsoNaoPortuario = 11, // 202: other worker without bond
  nctDirigenteSindical = 25,  // 401: union leader
  nctDiretorComFGTS = 31,     // 721: non-employee director with FGTS
};

// The category of an eSocial code (101, 103, 721 ...); an unknown code gives
// nctNenhuma.
TneSocialCategoria CategoriaESocialDeCodigo(int codigo);
// The eSocial code of a category (0 for nctNenhuma).
int CodigoCategoriaESocial(TneSocialCategoria categoria);

}  // namespace pl
