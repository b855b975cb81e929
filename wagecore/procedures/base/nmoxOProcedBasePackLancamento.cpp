// Launched and fixed values of an event: variable launches, the vacation,
// termination and intermittent movements, the employee's, the company's and
// the default fixed values, in a fixed order, added into the result.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagebase/event-cache/EventoCache.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

using container_busca::Aberto;
using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

// One launched row: its class type, reference, value and class-type description.
struct TmoxOProcedBasePack::TLinhaLancada {
  int TipoAula = 0;
  double Referencia = 0;
  double Valor = 0;
  std::string Descricao;
};

namespace {

// A loaded cursor with rows: a key search on it is worth making.
inline bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  return ds && ds->Active() && !ds->IsEmpty();
}

// True when v equals one of the listed values. An empty list gives false.
template <class... T>
bool Um(int v, T... valores) {
  return ((v == valores) || ...);
}

// Columns of the launch cursors.
enum : int {
  // The prefix ties a constant to one cursor: ev to the variable launches, fm to vacation, rm to
  // termination, ef to the employee's fixed values, em to the company's and ep to the defaults.
  // The same field sits in a different column in each, so a constant must not be used on another
  // cursor.
  evReferEvento = 5,
  evValorEvento = 6,
  evTipoAula = 10,
  evDescrTipoAula = 11,
  evDataPgto = 12,
  evCompet = 13,
  evTipoReferencia = 16,
  fmValor = 7,
  fmReferencia = 8,
  fmTipoAula = 13,
  fmDescrTipoAula = 14,
  rmComplementar = 4,
  rmValor = 5,
  rmReferencia = 6,
  rmTipoAula = 10,
  rmDescrTipoAula = 11,
  efReferEvento = 4,
  efValorEvento = 5,
  efTipoAula = 9,
  efDescrTipoAula = 10,
  emValor = 3,
  emReferencia = 6,
  emCompetInicial = 7,
  emCompetFinal = 8,
  emTipoAula = 11,
  emDescrTipoAula = 12,
  epCompetInicial = 1,
  epCompetFinal = 2,
  epReferencia = 3,
  epValor = 4,
};
constexpr int fnCategESocial = 46;

const char* const kAvisoPLRRescisao =
    "Evento variável de PLR não calculado por ser incompatível com a categoria do eSocial";
const char* const kAvisoPLRVariavel =
    "Empregado não calculado, evento de PLR informado para empregado com categoria do eSocial incompatível. "
    "Revise!";

// A null field reads as zero, so a row with a null class type is handled as one without a class
// type.
int AsInt(const pl::MapField& f) { return f->IsNull() ? 0 : f->AsInteger(); }
double AsNum(const pl::MapField& f) { return f->IsNull() ? 0.0 : f->AsFloat(); }

}  // namespace

// Writes the reference and the value as separate lines of the calculation memory and leaves out
// zeros. The memory object is touched only when the memory is on.
void TmoxOProcedBasePack::MemoriaLinhaLancada(const std::string& ARotulo, double AReferencia, double AValor) {
  if (!MemoriaLigada()) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (AReferencia != 0) m.AddMemCalc(0, ARotulo, AReferencia, 1, m.IdReferencia, pl::tnMCTpValor, 1, 1);
  if (AValor != 0) m.AddMemCalc(0, ARotulo, AValor, 1, m.IdValor, pl::tnMCTpValor, 1, 1);
}

// Takes a row that names a class type the employee has a contract for, adding it both to the
// event's entry for that type and to the running result. True means the row is used up: the
// callers join this to TomarLinha with ||, so a row is never added by both.
bool TmoxOProcedBasePack::SepararTipoAula(int ACodigoEvento, const TLinhaLancada& ALinha,
                                          const std::string& ARotulo) {
  if (ALinha.TipoAula == 0) return false;
  TCalculoContainer& c = *FContainer;
  bool tomou = false;
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    if (contrato->CodigoProfTipoAula != ALinha.TipoAula) continue;
    // While one class type is being calculated, rows of the others are refused here.
    if (FCodigoProfTipoAula != 0 && FCodigoProfTipoAula != ALinha.TipoAula) continue;
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, ALinha.TipoAula, e, true);
    e->Referencia += ALinha.Referencia;
    e->Valor += ALinha.Valor;
    FResultadoReferencia += ALinha.Referencia;
    SetResultadoValorPack(FResultadoValor + ALinha.Valor);
    MemoriaLinhaLancada(ARotulo + " (" + ALinha.Descricao + ")", ALinha.Referencia, ALinha.Valor);
    tomou = true;
  }
  // The totals are set, not added: the row is already inside its class type's entry, and adding
  // the entries to the running result would count it twice.
  if (tomou && FCodigoProfTipoAula > 0) {
    // The class type's result is the sum of what the event holds per class type.
    double referencia = 0, valor = 0;
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
      TEventoTipoAula* e = nullptr;
      if (!c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, e, false)) continue;
      referencia += e->Referencia;
      valor += e->Valor;
    }
    FResultadoReferencia = referencia;
    SetResultadoValorPack(valor);
  }
  return tomou;
}

// Adds a row straight to the running result. It takes rows without a class type, any row when no
// class type is being calculated, and rows of the class type in progress. It returns false for the
// others, and the source then does not count them as found.
bool TmoxOProcedBasePack::TomarLinha(int ACodigoEvento, const TLinhaLancada& ALinha,
                                     const std::string& ARotulo, const std::string& ARotuloMesmoTipo,
                                     bool AMaiorReferencia) {
  if (ALinha.TipoAula == 0 || FCodigoProfTipoAula < 1) {
    // With AMaiorReferencia the largest reference stays instead of the sum: rows of 480 and 300
    // leave 480, not 780. The values are summed in both cases.
    if (!AMaiorReferencia)
      FResultadoReferencia += ALinha.Referencia;
    else if (FResultadoReferencia == 0 || ALinha.Referencia > FResultadoReferencia)
      FResultadoReferencia = ALinha.Referencia;
    SetResultadoValorPack(FResultadoValor + ALinha.Valor);
    MemoriaLinhaLancada(ARotulo, ALinha.Referencia, ALinha.Valor);
    return true;
  }
  if (ALinha.TipoAula == FCodigoProfTipoAula) {
    FResultadoReferencia += ALinha.Referencia;
    SetResultadoValorPack(FResultadoValor + ALinha.Valor);
    MemoriaLinhaLancada(ARotuloMesmoTipo, ALinha.Referencia, ALinha.Valor);
    return true;
  }
  return false;
}

// Only the two profit-sharing structures are checked; every other event passes. They need an
// eSocial category from 100 to 199, both included: 101 passes, while 701 is refused with a notice.
// It runs once per row, so each refused row adds its own notice.
bool TmoxOProcedBasePack::ValidarRegraRubricaCompativelCategoria(bool ARescisao) {
  if (FEstruturaEvento != "97.02.06" && FEstruturaEvento != "01.01.12.03") return true;
  TCalculoContainer& c = *FContainer;
  const int categoria = Int(c.FcurFuncionario, fnCategESocial);
  if (categoria >= 100 && categoria <= 199) return true;
  c.FGerenteAviso->AddAviso(ARescisao ? kAvisoPLRRescisao : kAvisoPLRVariavel, c.FCodigoEmpresa,
                            c.FCodigoFuncContr);
  return false;
}

// ---- The sources, in the order of the search --------------------------------------------------

bool TmoxOProcedBasePack::BuscarMovimentoFerias(int ACodigoEvento) {
  // Shows the pattern of the sources below: a key search goes to the first row, then the loop
  // reads on while the key stays the same. This needs the cursor sorted by that key. Closed or
  // empty cursors and missing keys return false without touching the result.
  TCalculoContainer& c = *FContainer;
  auto& ds = c.FcurFeriasMovim;
  bool achou = false;
  if (!(Tem(ds) && Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                  pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)})))
    return false;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && Texto(ds, 2) == FEstruturaEvento &&
         Int(ds, 3) == ACodigoEvento;
       ds->Next()) {
    const TLinhaLancada linha{Int(ds, fmTipoAula), Num(ds, fmReferencia), Num(ds, fmValor),
                              Texto(ds, fmDescrTipoAula)};
    // The order matters: the class type split is tried first, and the row goes to the general sum
    // only if the split refuses it.
    if (SepararTipoAula(ACodigoEvento, linha, "Movimento Férias") ||
        TomarLinha(ACodigoEvento, linha, "Movimento Férias", "Movimento Férias ", false))
      achou = true;
  }
  return achou;
}

bool TmoxOProcedBasePack::BuscarMovimentoRescisao(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.curRescisaoMovim;
  bool achou = false;
  if (!(Tem(ds) && Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                  pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)})))
    return false;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && Texto(ds, 2) == FEstruturaEvento &&
         Int(ds, 3) == ACodigoEvento;
       ds->Next()) {
    // Rows of a later complementary termination end the scan, so within an event they must be in
    // ascending order. For complement 1, rows numbered 0 and 1 are read and 2 stops the loop.
    if (Int(ds, rmComplementar) > c.FRescisaoComplementar) break;
    // A refused category skips only this row, whereas the test above ends the scan.
    if (!ValidarRegraRubricaCompativelCategoria(true)) continue;
    const TLinhaLancada linha{Int(ds, rmTipoAula), Num(ds, rmReferencia), Num(ds, rmValor),
                              Texto(ds, rmDescrTipoAula)};
    if (SepararTipoAula(ACodigoEvento, linha, "Movimento Rescisão") ||
        TomarLinha(ACodigoEvento, linha, "Movimento Rescisão", "Movimento Rescisão", false))
      achou = true;
  }
  return achou;
}

bool TmoxOProcedBasePack::BuscarMovimentoIntermitente(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.FcurIntermitenteMovim;
  // The cursor has to be open before its field map is taken. The map then reads whichever row the
  // cursor stands on, so it is taken once and serves the whole loop.
  if (!Aberto(ds)) return false;
  auto& m = ds->Map<TMapIntermitenteMovim>();
  if (!(Tem(ds) && Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                  pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)})))
    return false;
  bool achou = false;
  for (; !ds->Eof(); ds->Next()) {
    // With event code 0 the event is not compared, and the rows of the whole structure are read.
    if (AsInt(m.CodigoEmpresa) != c.FCodigoEmpresa || AsInt(m.CodigoFuncContr) != c.FCodigoFuncContr ||
        m.CodigoEstrut->AsString() != FEstruturaEvento ||
        (AsInt(m.CodigoEvento) != ACodigoEvento && ACodigoEvento != 0))
      break;
    const TLinhaLancada linha{AsInt(m.CodigoProfTipoAula), AsNum(m.ReferEvento), AsNum(m.ValorEvento),
                              m.DescrProfTipoAula->AsString()};
    if (SepararTipoAula(ACodigoEvento, linha, "Movimento Intermitente") ||
        TomarLinha(ACodigoEvento, linha, "Movimento Intermitente", "Movimento Intermitente", false))
      achou = true;
  }
  if (ds->Eof()) ds->LimparBuffers();
  return achou;
}

// Reports two different things: ATemLinhas says that the key has rows, and the return value that
// at least one was taken. Rows that are all filtered out give true and false, which the caller
// needs to tell apart from having no launches.
bool TmoxOProcedBasePack::BuscarEventoVariavel(int ACodigoEvento, bool& ATemLinhas) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.curEventoVariavel;
  ATemLinhas = (Tem(ds) && Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                          pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)}));
  if (!ATemLinhas) return false;
  const bool maiorReferencia =
      TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(c.FCodigoEmpresa, c.FCompetAgrupador);
  const int proced = c.GetEvento(ACodigoEvento)->CodigoProced;
  const pl::TDateTime mesPgto = pl::StartOfTheMonth(c.FDataPgto);
  bool achou = false;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && Int(ds, 3) == ACodigoEvento; ds->Next()) {
    // Launches of a later competence end the scan.
    if (container_linhas::Data(ds, evCompet) > c.FCompet) break;
    // In this payroll a launch counts only if the event is also found among the calculated events
    // for the launch's structure.
    if (c.FCodigoTipoCalc == tncfFolhaDissidioColet &&
        !Localizar(c.FcurCalculoEvento, {pl::Variant(Texto(ds, 2)), pl::Variant(ACodigoEvento)}))
      continue;
    if (!ValidarRegraRubricaCompativelCategoria(false)) continue;
    // Events of procedure 81 follow the month of payment: with payment on 30 April, a launch dated
    // 5 April counts and one dated 30 March does not.
    if (proced == 81 && pl::StartOfTheMonth(container_linhas::Data(ds, evDataPgto)) != mesPgto) continue;
    const TLinhaLancada linha{Int(ds, evTipoAula), Num(ds, evReferEvento), Num(ds, evValorEvento),
                              Texto(ds, evDescrTipoAula)};
    const int tipoRef = Int(ds, evTipoReferencia);
    // Keeping the largest reference is limited to hours and days; other references are summed even
    // when the company's setting is on.
    const bool maior = maiorReferencia && (tipoRef == treHora || tipoRef == treDia);
    if (SepararTipoAula(ACodigoEvento, linha, "Evento Variável") ||
        TomarLinha(ACodigoEvento, linha, "Evento Variável", "Evento Variável", maior))
      achou = true;
  }
  return achou;
}

// Share of a fixed value the monthly payroll pays in a month the salary is
// not paid in full: when a vacation pay event's formula reads the event (a
// remuneration the vacation's pay holds, CLT art. 142, as a function
// allowance), only the part of the month the salary pays, as the salary: the
// vacation days, and the days of a suspension or interruption without the
// employer's pay (CLT art. 476: leaves paid by the INSS from their 16th day,
// maternity leave, unpaid leave, military service, disciplinary suspension)
// are left out; 1 otherwise.
double TmoxOProcedBasePack::ParteDosDiasDoSalario(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal) return 1;
  static constexpr TnTipoSit kSemSalario[] = {
      tntsFerias,          tntsAuxilioDoenca,         tntsAuxilioDoencaCovid19, tntsAcidenteDeTrabalho,
      tntsServicoMilitar,  tntsLicencaMaternidade,    tntsLicencaMaternidadeDeducaoGPS,
      tntsLicencaMaternidadeProrrogacao, tntsLicencaSemRemuneracao, tntsSuspensao};
  // Day and night time of the listed situations are summed in the same unit as the monthly load. A
  // situation the employee does not have adds nothing.
  double minutos = 0;
  for (TnTipoSit tipo : kSemSalario) {
    TDadosSituacao* sit = nullptr;
    if (c.EncontrarTipoSit(sit, tipo, false) && sit != nullptr)
      minutos += double(sit->HorasDiurnas) + double(sit->HorasNoturnas);
  }
  const double carga = _GetCargaMensal();
  // Also avoids dividing by a zero load further down. With no such absence the value is paid in
  // full and the formulas are not read.
  if (minutos <= 0 || carga <= 0) return 1;
  // Every formula (the calculation's formula cursor is kept on one event's).
  const std::unique_ptr<pl::TnClientDataSet> f = PegarEventoFormula(false);
  auto& ev = c.FCloneCurEvento;
  if (!Tem(f) || !Tem(ev)) return 1;
  // The semicolon closes the code, so a search for event 12 does not match a formula that reads
  // event 123. The formulas are put in upper case and stripped of spaces before the comparison.
  const std::string lido = "EVENTOTIPO(" + std::to_string(ACodigoEvento) + ";";
  bool nasFerias = false;
  for (f->First(); !f->Eof() && !nasFerias; f->Next()) {
    std::string formula = pl::UpperCase(f->Fields(2)->AsString());
    formula.erase(std::remove(formula.begin(), formula.end(), ' '), formula.end());
    if (formula.find(lido) == std::string::npos) continue;
    // The formula alone is not enough: the event that owns it must belong to structure 03.01.01.
    // The first match ends the search.
    if (Localizar(ev, {pl::Variant(f->Fields(0)->AsInteger())}) &&
        pl::Trim(ev->FieldByName("CODIGOESTRUT")->AsString()).starts_with("03.01.01"))
      nasFerias = true;
  }
  if (!nasFerias) return 1;
  // With a load of 13200 minutes and 4400 of absence the share is 0.6667. The clamp gives 0 when
  // the absences exceed the load.
  return std::clamp(1 - minutos / carga, 0.0, 1.0);
}

bool TmoxOProcedBasePack::BuscarEventoFixo(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.FcurEventoFixo;
  if (!(Tem(ds) && Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                  pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)})))
    return false;
  bool achou = false;
  // Worked out once, because it depends on the event and the month and not on the row.
  const double parte = ParteDosDiasDoSalario(ACodigoEvento);
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && Int(ds, 3) == ACodigoEvento; ds->Next()) {
    // Only the value is cut, never the reference: 300 with a share of two thirds becomes 200.00. A
    // share of exactly 1 leaves the value as recorded, without rounding it.
    const TLinhaLancada linha{Int(ds, efTipoAula), Num(ds, efReferEvento),
                              parte == 1 ? Num(ds, efValorEvento) : pl::RoundValor(Num(ds, efValorEvento) * parte, 2),
                              Texto(ds, efDescrTipoAula)};
    const std::string rotulo = "Evento Fixo " + linha.Descricao;
    if (SepararTipoAula(ACodigoEvento, linha, "Evento Fixo") ||
        TomarLinha(ACodigoEvento, linha, rotulo, rotulo, false))
      achou = true;
  }
  return achou;
}

bool TmoxOProcedBasePack::BuscarEventoEmpresa(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.FcurEventoEmpresa;
  // The key is the company and the event, without the employee or the structure, so a row here
  // applies to every employee for whom this source is reached.
  if (!(Tem(ds) && pack_busca::LocalizarColunas(ds, {0, 2},
                                                {pl::Variant(c.FCodigoEmpresa), pl::Variant(ACodigoEvento)})))
    return false;
  bool achou = false;
  for (; !ds->Eof() && Int(ds, 0) == c.FCodigoEmpresa && Int(ds, 2) == ACodigoEvento; ds->Next()) {
    // Both ends of the validity are included: a row from March to June still counts in June. Rows
    // out of range are skipped and do not end the scan, so they need no order by date.
    if (container_linhas::Data(ds, emCompetInicial) > c.FCompet ||
        c.FCompet > container_linhas::Data(ds, emCompetFinal))
      continue;
    const TLinhaLancada linha{Int(ds, emTipoAula), Num(ds, emReferencia), Num(ds, emValor),
                              Texto(ds, emDescrTipoAula)};
    // The label is the same as for the employee's own fixed value, so the calculation memory does
    // not tell the two sources apart.
    const std::string rotulo = "Evento Fixo " + linha.Descricao;
    if (SepararTipoAula(ACodigoEvento, linha, "Evento Fixo") ||
        TomarLinha(ACodigoEvento, linha, rotulo, rotulo, false))
      achou = true;
  }
  return achou;
}

// The defaults are keyed by event alone and carry no class type, so they go straight into the
// result without the split by class type. Several rows valid in the same competence are summed.
bool TmoxOProcedBasePack::BuscarEventoFixoPadrao(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.FCurEventoFixoPadrao;
  if (!(Tem(ds) && Localizar(ds, {pl::Variant(ACodigoEvento)}))) return false;
  bool achou = false;
  for (; !ds->Eof() && Int(ds, 0) == ACodigoEvento; ds->Next()) {
    if (container_linhas::Data(ds, epCompetInicial) > c.FCompet ||
        c.FCompet > container_linhas::Data(ds, epCompetFinal))
      continue;
    const double referencia = Num(ds, epReferencia), valor = Num(ds, epValor);
    FResultadoReferencia += referencia;
    SetResultadoValorPack(FResultadoValor + valor);
    MemoriaLinhaLancada("Evento Fixo Padrão", referencia, valor);
    achou = true;
  }
  return achou;
}

bool TmoxOProcedBasePack::BuscarEventoIntermitenteVar(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  // Limits this source to the listed calculation types and, on the next line, to employees of
  // eSocial category 111.
  if (!Um(c.FCodigoTipoCalc, 1, 5, 6, 7, 40, 41, 42)) return false;
  if (Int(c.FcurFuncionario, fnCategESocial) != 111) return false;
  auto& ds = c.FcurEventoIntermitenteVar;
  if (!Aberto(ds)) return false;
  auto& m = ds->Map<TMapEventoIntermitenteVar>();
  std::vector<pl::Variant> chave = {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                    pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)};
  const bool intermitente = Um(c.FCodigoTipoCalc, 40, 41, 42);
  // The summons code joins the search key only for types 40, 41 and 42. For the others the search
  // starts at the event's first row, whatever its summons.
  if (intermitente) chave.push_back(pl::Variant(c.FcodigoConvocacao));
  if (!Localizar(*ds, chave)) return false;
  bool achou = false;
  for (; !ds->Eof(); ds->Next()) {
    if (AsInt(m.CodigoEmpresa) != c.FCodigoEmpresa || AsInt(m.CodigoFuncContr) != c.FCodigoFuncContr ||
        m.CodigoEstrut->AsString() != FEstruturaEvento || AsInt(m.CodigoEvento) != ACodigoEvento)
      break;
    // With a summons code set, the first row of another summons ends the scan. With 0, the rows of
    // all summonses are added together.
    if (c.FcodigoConvocacao != 0 && AsInt(m.CodigoConvocacao) != c.FcodigoConvocacao) break;
    const TLinhaLancada linha{AsInt(m.CodigoProfTipoAula), AsNum(m.ReferEvento), AsNum(m.ValorEvento),
                              m.DescrProfTipoAula->AsString()};
    const std::string rotulo = "Evento Váriavel Intermitente " + linha.Descricao;
    if (SepararTipoAula(ACodigoEvento, linha, "Evento Váriavel Intermitente") ||
        TomarLinha(ACodigoEvento, linha, rotulo, rotulo, false))
      achou = true;
  }
  return achou;
}

// Replaces the reference with the twelfths already calculated. The choice rests on the procedure
// and structure of the current event cursor, so that cursor must stand on the event being
// processed.
void TmoxOProcedBasePack::SobreporReferenciaAvos(const TInformAvos& a) {
  TCalculoContainer& c = *FContainer;
  const int proced = Int(c.FcurEvento, 2);
  const std::string s = Texto(c.FcurEvento, 3);
  auto e = [&s](std::initializer_list<const char*> lista) {
    for (const char* x : lista)
      if (s == x) return true;
    return false;
  };
  if (Um(proced, 40, 41, 45)) {
    double r = a.Avos13;
    if (e({"04.04.01.01", "05.14.01.01"}) && c.FAuxMatern == 2)
      r = a.Avos13LicMat;
    else if (e({"04.05.01.01", "05.15.01.01"}) && c.FAuxMatern == 1)
      r = a.Avos13LicMat;
    else if (e({"04.07.01.01", "05.21.01.01"}) && c.FAuxMatern == 1)
      r = a.Avos13LicMatProrrog;
    else if (e({"04.06.01.01", "04.06.01.02", "05.16.01.01", "05.16.01.02"}))
      r = a.Avos13AcidTrab;
    else if (e({"05.22.01.01", "05.22.01.02"}))
      r = a.Avos13ServMilitar;
    else if (e({"04.10.01.01", "03.06.01.01"}))
      r = 1;
    FResultadoReferencia = r;
  } else if (proced == 44) {
    FResultadoReferencia = a.Avos13API;
  } else if (e({"04.10.01.01", "03.06.01.01"})) {
    FResultadoReferencia = 1;
  }
}

// Chooses the sources by calculation type, falls back to wider ones while nothing has been found,
// then applies the remuneration range and finally the twelfths. Later steps overwrite earlier
// ones, so their order decides the result.
bool TmoxOProcedBasePack::_PegarValoresLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const TInformAvos avos = FPegarAvosCalculado();
  // Events above 5000 have no launched values and leave before any search.
  if (ACodigoEvento > 5000) return false;
  bool achou = false;
  const int tipo = c.FCodigoTipoCalc;
  // A vacation calculation whose movement cursor is closed does not stop here; it goes on to the
  // last branch and reads the variable launches. With the cursor open, the employee's fixed values
  // are not searched.
  if (Um(tipo, tncfFerias, tncfFeriasColet) && Aberto(c.FcurFeriasMovim)) {
    achou = BuscarMovimentoFerias(ACodigoEvento);
  } else if (Um(tipo, tncfRescisao, tncfRescisaoCompl)) {
    // The || stops at the first source that takes a row, so a movement keeps the fixed value from
    // being added to it.
    achou = BuscarMovimentoRescisao(ACodigoEvento) || BuscarEventoFixo(ACodigoEvento);
  } else if (Um(tipo, 40, 41, 42)) {
    achou = BuscarMovimentoIntermitente(ACodigoEvento) || BuscarEventoFixo(ACodigoEvento);
  } else {
    bool temLinhas = false;
    achou = BuscarEventoVariavel(ACodigoEvento, temLinhas);
    // Launches that exist but were all filtered out keep the fixed values out.
    if (!temLinhas) achou = BuscarEventoFixo(ACodigoEvento);
  }
  // Evaluated again before each fallback, so the first source that supplies something shuts out
  // the next ones. A value or reference already in the result shuts them out too.
  auto semResultado = [&] { return !achou && FResultadoValor == 0 && FResultadoReferencia == 0; };
  // Also reached when variable launches exist but none was taken, so the company's and the default
  // values can still apply in that case.
  if (semResultado()) achou = BuscarEventoEmpresa(ACodigoEvento);
  if (semResultado()) achou = BuscarEventoFixoPadrao(ACodigoEvento);
  if (semResultado()) achou = BuscarEventoIntermitenteVar(ACodigoEvento);
  // A nonzero range result replaces what the sources gave and does not add to it. For an event
  // measured in hours it becomes the reference without its fraction, 125.7 giving 125; otherwise
  // it becomes the value.
  const double faixa = c.ProcessarFaixaRemun(ACodigoEvento, achou);
  if (faixa != 0) {
    achou = true;
    if (c.GetEvento(ACodigoEvento)->ReferEvento == treHora)
      FResultadoReferencia = std::trunc(faixa);
    else
      SetResultadoValorPack(faixa);
  }
  // Comes last so that the twelfths prevail over a reference taken from a row or from the range.
  // Events without a launched value keep their reference.
  if (achou) SobreporReferenciaAvos(avos);
  return achou;
}

// Answers whether a launch exists for the class type in progress, without changing the result. It
// does move the cursor of the variable launches, so a scan in progress on it would lose its place.
bool TmoxOProcedBasePack::_ExisteValoresLancadoEventoVariavel(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  auto& ds = c.curEventoVariavel;
  if (!(Tem(ds) && Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                  pl::Variant(FEstruturaEvento), pl::Variant(ACodigoEvento)})))
    return false;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1) && Int(ds, 3) == ACodigoEvento; ds->Next()) {
    // Stops at later competences as the scan that takes the launches does, but does not apply that
    // scan's checks on category, payment month or calculated events. True therefore does not
    // promise that a row will be taken.
    if (container_linhas::Data(ds, evCompet) > c.FCompet) break;
    const int tipoAula = Int(ds, evTipoAula);
    // The same class type rule as in TomarLinha: a row without a type fits any calculation, and
    // any row fits when no class type is being calculated.
    if (tipoAula == 0 || FCodigoProfTipoAula < 1 || tipoAula == FCodigoProfTipoAula) return true;
  }
  return false;
}
