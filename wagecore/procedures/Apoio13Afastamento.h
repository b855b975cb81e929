#pragma once
// What procedures 041 and 045 share: the columns and events they read, the
// number texts of their formulas and the warning about the leave situation
// that counts a 13th twelfth from 15 days.
#include <string>

#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"

class TCalculoContainer;

namespace apoio13 {

constexpr int kSindPercAdto13 = 12;
constexpr int kSitAvoSup15Dias = 5;
constexpr int kSitAcidenteTrabalho = 4;
constexpr int kSitServicoMilitar = 5;
constexpr int kSalarioMensal = 5002;
constexpr int kTipoAvisoTitulo = 5;

inline std::string Int(int v) { return pl::IntToStr(v); }
inline std::string Real(double v) { return pl::FloatToStr(v); }

// The "Avo Sup. 15 Dias 13º" setting of the work-accident or the
// military-service situation, trimmed; false when the situation is missing.
bool AvoSup15DiasSituacao(TCalculoContainer& c, bool acidente, std::string& valor);
// Warns that the situation is set as `configurado` ("Sim"/"Não") while the
// event's structure expects the other.
void AvisarAvoSup15Dias(TCalculoContainer& c, int evento, const std::string& estrut, bool acidente,
                        const char* configurado, const char* esperado);

}  // namespace apoio13
