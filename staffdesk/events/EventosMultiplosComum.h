#pragma once
// What the bulk fixed-event and variable-event screens share: the checks run
// before any change (payroll-loan events, events inactive for a company, the
// eSocial rubric's validity), competence texts and the chosen reference kinds.
#include <map>
#include <set>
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
// EVENTO.REFEREVENTO of an event of hours, whose reference is stored in minutes.
inline constexpr int kReferenciaHoras = 1;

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
// Raises (for the value item) when its amount has more than two decimals
// (pl::MotivoCasasDecimais, as a sheet's cell) or is one the calculation
// would not take (pl::MotivoValorDigitado: negative).
void ValidarValorRef(const pl::TnpqParamItem& item, const std::string& valor);
// Raises (for the value item) when an inclusion, or an update (`tipo` 1 or
// 2) without a percentage, is given no value: it would store 0,00.
void ExigirValorRef(const pl::TnpqParamItem& item, const std::string& valor, int tipo,
                    const std::string& percentual);
// Raises (for the item "Atualizar/Incluir") when an inclusion or an update
// (`tipo` 1 or 2) is told to store neither the value nor the reference: the
// entry would be stored with 0,00.
void ValidarAtualizarIncluir(const pl::TnpqParamItem& item, int tipo);
// Raises (for the percentage item of an update) when its text is not blank
// and not an increase from 0 to 1000 %.
void ValidarPercentualAumento(const pl::TnpqParamItem& item, const std::string& texto);
// The reference kind (EVENTO.REFEREVENTO) of each event of a selection.
std::map<int, int> ReferenciasDosEventos(const std::string& eventos);
// Why an amount a bulk panel would store is refused ("" when taken):
// `oque` names it ("o valor", "a referência"); a reference of an event of
// hours is in minutes, bounded by what a month holds; any other amount by
// what the calculation holds (pl::MotivoValorDigitado).
std::string RecusaLancamento(const std::string& oque, double valor, bool horas);
// The first refusal of what an entry would store ("" when taken): its value
// when `comValor`, its reference when `comRefer` (of an event of hours
// when `horas`).
std::string RecusaValores(double valor, bool comValor, double refer, bool comRefer, bool horas);
// Raises (for the value item) when the reference typed for an inclusion of
// `evento` is refused: "Evento N: ... Nada foi lançado."
void RecusarReferenciaIncluida(const pl::TnpqParamItem& item, const std::map<int, int>& referencias,
                               int evento, double refer);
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
  pl::TDateTime Fim = 0;      // its payroll's last day, else its competence's (0: neither)
  std::string Compet;         // "mm/yyyy" ("" without competence)
  int Tipo = 0;               // CODIGOTIPOCALC
  std::string DescricaoTipo;  // the kind's name, else "tipo N"
};
TPeriodoEntrada PeriodoDaEmpresa(int empresa, int periodo);
// A contract whose entries in a period no calculation pays, and why, in
// words that follow "Contrato N": dismissed before the period (`Antes`,
// "demitido em 15/08/2025"), dismissed inside it (a period not of a
// termination: the termination pays the month of the dismissal, named by its
// period), admitted after it.
struct TContratoForaDoPeriodo {
  bool Antes = false;
  std::string Motivo;
};
// Those of a company for the period; `contratos` limits them to those (all
// the company's when empty).
std::map<int, TContratoForaDoPeriodo> ContratosForaDoPeriodo(int empresa, const TPeriodoEntrada& periodo,
                                                             const std::set<int>& contratos = {});
// The monthly competence of a date, as a period that has no code (entries
// stored by date: salaries, absences, fixed events).
TPeriodoEntrada CompetenciaMensal(pl::TDateTime data);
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
