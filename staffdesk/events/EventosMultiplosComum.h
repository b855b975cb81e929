#pragma once
// What the bulk fixed-event and variable-event screens share: the checks run
// before any change (payroll-loan events, events inactive for a company, the
// eSocial rubric's validity), competence texts and the chosen reference kinds.
#include <string>

#include "platform/core/Variant.h"

namespace pl {
class TnAviso;
class TnpqParamItem;
}  // namespace pl

namespace staffdesk::eventos {

inline constexpr int kOrigemEntradaMultipla = 2;
inline constexpr int kOrigemImportacaoPlanilha = 11;
inline constexpr int kProcedPlanoSaude = 68;

// Raises (for the events item) when the selection takes a payroll-loan event.
void ValidarEmprestimo(const pl::TnpqParamItem& item, const std::string& eventos);
// Raises (for the events item) naming the codes of the selection that no
// event has: a single code missing, or a range holding no event.
void ValidarEventosCadastrados(const pl::TnpqParamItem& item, const std::string& eventos);
// Errors for the events of the selection inactive in a company; true when
// none is. `condEmpresas` is the company condition without leading "and"
// ("" for every company).
bool ConferirEventosInativos(pl::TnAviso& avisos, const std::string& empresas, const std::string& eventos);
bool ConferirEventosInativosEmpresa(pl::TnAviso& avisos, int empresa, const std::string& eventos);
// The event's rubric valid at the competence's last day; else its message as
// an error title and "Código evento: <code>" under it, and false.
bool ValidarRubrica(pl::TnAviso& avisos, int evento, pl::TDateTime compet);
// Raises (for the value item) when its amount is one the calculation would
// not take (pl::MotivoValorDigitado: negative).
void ValidarValorRef(const pl::TnpqParamItem& item, const std::string& valor);
// Raises (for the item) when its text is not blank and not a competence.
void ValidarCompetencia(const pl::TnpqParamItem& item, const std::string& texto);
// "mm/yyyy" (or a date) as the first day of its month; 0 when blank.
pl::TDateTime LerCompetencia(const std::string& texto);
// The chosen kinds of a multiple-choice text, "1,4" ("" when none).
std::string ReferenciasEscolhidas(const std::string& texto);
// 'NNNN - description'
std::string TextoEvento(int evento, const std::string& descricao);

// A calculation period of a company as the entry screens name it.
struct TPeriodoEntrada {
  bool Existe = false;
  pl::TDateTime Inicio = 0;  // its payroll's first day, else its competence (0: neither)
  pl::TDateTime Competencia = 0;
  std::string Compet;         // "mm/yyyy" ("" without competence)
  int Tipo = 0;               // CODIGOTIPOCALC
  std::string DescricaoTipo;  // the kind's name, else "tipo N"
};
TPeriodoEntrada PeriodoDaEmpresa(int empresa, int periodo);
// When the period's competence is closed in eSocial (its S-1299 in force
// processed), a warning naming the closing and what follows for entries
// stored in it (`oque`: "os eventos variáveis gravados", say); "" when not.
std::string AvisoCompetenciaFechadaeSocial(int empresa, const TPeriodoEntrada& periodo,
                                           const std::string& oque);

// Substituto: the suite's overtime-event rule — every posting is allowed.
bool ValidarEventoHoraExtra(int empresa, int contrato, int evento, int periodo, double valorRef, pl::TnAviso& avisos);
// Substituto: the suite's rule on fractional references — events of hour and day references take halves only.
bool PodeArredondarFracao(const std::string& codigoEstrut, int referEvento);
// Substituto: the suite's rounding of a fractional reference — to the nearest half.
double ArredondarFracaoAvisar(double refer, bool avisar);
// Substituto: the suite's confirmation of entries when later periods exist — no later-period question is
// asked here.
bool ConfirmarLctoEvVariavelPerCalcSuperior(int empresa, int periodo);

}  // namespace staffdesk::eventos
