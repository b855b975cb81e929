// Incidences of the events on the taxes (with the companies' legal
// processes), the tax-recalculation options of a run, and the eSocial
// validity checks of the calculated events with their warnings.
#include <array>
#include <string>
#include <unordered_map>

#include "platform/brand/NaturezasRubrica.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ui/Aviso.h"
#include "wagebase/shared-rules/TributosTerceiro.h"
#include "wagebase/shared-rules/nMoxIncidenciaESocial.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/calculation-input/IncidenciasEvento.h"

using container_busca::Aberto;
using container_busca::Localizar;

namespace {

// Incidence column of the event register for (tax, kind); -1 when the tax
// has no column for the kind.
int ColunaIncidencia(TTipoIncidencia tipo, TCalculoIncidencia calculo) {
  // Kind ticLucro is settled before the offset arithmetic because its single column, 21, lies
  // between the three tiIRRF columns (18 to 20) and the tiPIS ones (22 to 24).
  if (calculo == ticLucro) return tipo == tiIRRF ? 21 : -1;
  const int deslocamento = static_cast<int>(calculo) - 1;  // monthly, 13th, vacation
  // Without this bound a kind outside 1 to 3 would land in the next tax's columns: an offset of 3
  // on tiINSS gives 12, the first column of tiINSSEMP. Within it, tiFGTS with kind 2 gives offset
  // 1 and column 16.
  if (deslocamento < 0 || deslocamento > 2) return -1;
  switch (tipo) {
    case tiINSS: return 9 + deslocamento;
    case tiINSSEMP: return 12 + deslocamento;
    case tiFGTS: return 15 + deslocamento;
    case tiIRRF: return 18 + deslocamento;
    case tiPIS: return 22 + deslocamento;
  }
  return -1;
}

// Columns of the event-process cursor.
enum : int { epTipoIncidencia = 2, epIncidMensal = 3, epAbrangencia = 7 };
// Columns of the event register.
enum : int { evCodigo = 1, evDescricao = 42 };
// eSocial reference cursors.
enum : int { refCodigo = 0, refDataInicial = 1, refDataFinal = 2 };

// container_linhas::Int without the Variant for the 32-bit integer columns
// the incidences are (null reads 0, as there); any other column goes the
// general way. Called about twenty times per calculated event.
int IntColuna(const std::unique_ptr<pl::TnClientDataSet>& ds, int coluna) {
  const pl::TField* f = container_linhas::Coluna(ds, coluna);
  if (f == nullptr) return 0;
  const pl::TFieldType t = f->DataType();
  // 64-bit and unsigned 32-bit columns may hold values an int cannot, so they go through
  // VarToIntDef, which falls back to 0.
  if (t != pl::ftLargeint && t != pl::ftLongWord && pl::IsIntegerFieldType(t)) return f->AsInteger();
  return pl::VarToIntDef(f->AsVariant(), 0);
}

// The event register searched by event code with one key vector kept for
// the calls (no allocation per search).
bool LocalizarEvento(const std::unique_ptr<pl::TnClientDataSet>& ds, int codigoEvento) {
  // The vector is per thread and its slot is overwritten before the search, so no key survives
  // from an earlier call and threads do not share it.
  thread_local std::vector<pl::Variant> chave(1);
  chave[0] = pl::Variant(codigoEvento);
  return Localizar(ds, chave);
}

// The event-process cursor searched by (company, event, tax); without a
// process row (the usual company) there is nothing to search.
bool LocalizarProcesso(const std::unique_ptr<pl::TnClientDataSet>& ds, int empresa, int evento, TTipoIncidencia tipo) {
  // Aberto has to come first, since IsEmpty is called through the pointer.
  if (!Aberto(ds) || ds->IsEmpty()) return false;
  thread_local std::vector<pl::Variant> chave(3);
  chave[0] = pl::Variant(empresa);
  chave[1] = pl::Variant(evento);
  chave[2] = pl::Variant(int(tipo));
  return Localizar(ds, chave);
}

// The incidence columns (9 to 24) of the events looked up inside the open
// scopes, as IntColuna reads them from the register clone: the twenty-odd
// look-ups of one event's accumulation search the clone once.
constexpr int kPrimeiraIncidencia = 9, kUltimaIncidencia = 24;
// The flag existe tells an event missing from the register apart from one whose columns are all 0.
// Index 0 of colunas is column 9 and index 15 is column 24.
struct TIncidencias {
  bool existe = false;
  std::array<int, kUltimaIncidencia - kPrimeiraIncidencia + 1> colunas{};
};
// Cache of one thread. escopos counts the open scopes, while dono and fonte tell which container
// and which register clone the entries were read from; entries are valid only for that pair.
struct TTabelaIncidencias {
  int escopos = 0;
  const TCalculoContainer* dono = nullptr;
  const pl::TnClientDataSet* fonte = nullptr;
  std::unordered_map<int, TIncidencias> eventos;
};
// Being thread_local, the table needs no lock, but a scope serves only the look-ups made on the
// thread that opened it.
thread_local TTabelaIncidencias tabelaIncidencias;

// Searches the clone and copies the row's columns, so the result does not depend on where the
// cursor goes afterwards. An unknown event returns existe false with zeros.
TIncidencias LerIncidencias(const TCalculoContainer& c, int codigoEvento) {
  TIncidencias r;
  if (!LocalizarEvento(c.FCloneCurEvento, codigoEvento)) return r;
  r.existe = true;
  for (int k = kPrimeiraIncidencia; k <= kUltimaIncidencia; ++k)
    r.colunas[static_cast<size_t>(k - kPrimeiraIncidencia)] = IntColuna(c.FCloneCurEvento, k);
  return r;
}

// Returns a copy of the event's incidences, from the table when a scope is open. A hit does not
// search the clone, so callers must not expect FCloneCurEvento to stand on the event after this
// call.
TIncidencias IncidenciasDoEvento(const TCalculoContainer& c, int codigoEvento) {
  TTabelaIncidencias& t = tabelaIncidencias;
  // Outside a scope nothing would mark when stored entries end, so the register is read directly
  // and nothing is kept.
  if (t.escopos == 0) return LerIncidencias(c, codigoEvento);
  // A different container or clone empties the table before use. The comparison is by address, so
  // rows of the same clone must not change while a scope is open.
  if (t.dono != &c || t.fonte != c.FCloneCurEvento.get()) {
    t.eventos.clear();
    t.dono = &c;
    t.fonte = c.FCloneCurEvento.get();
  }
  auto it = t.eventos.find(codigoEvento);
  // An unknown event is stored too, so repeating its code does not repeat the failed search.
  if (it == t.eventos.end()) it = t.eventos.emplace(codigoEvento, LerIncidencias(c, codigoEvento)).first;
  return it->second;
}

// Turns the -1 of ColunaIncidencia, or another column outside 9 to 24, into incidence 0, so
// callers need not test for a tax without a column for the kind.
std::int8_t IncidenciaDaTabela(const TIncidencias& inc, int coluna) {
  if (coluna < kPrimeiraIncidencia || coluna > kUltimaIncidencia) return 0;
  return static_cast<std::int8_t>(inc.colunas[static_cast<size_t>(coluna - kPrimeiraIncidencia)]);
}

}  // namespace

// Scopes may nest: the table stays in use until the outermost one closes. Opening and closing must
// happen on the same thread, as the counter belongs to the thread.
TEscopoIncidenciasEvento::TEscopoIncidenciasEvento() noexcept { ++tabelaIncidencias.escopos; }

// An inner scope just lowers the count. The last one drops the entries and both pointers, so
// nothing refers to the container or its clone once they may be gone.
TEscopoIncidenciasEvento::~TEscopoIncidenciasEvento() {
  TTabelaIncidencias& t = tabelaIncidencias;
  if (--t.escopos > 0) return;
  t.eventos.clear();
  t.dono = nullptr;
  t.fonte = nullptr;
}

// ---- Incidence of an event on a tax -----------------------------------------------------

std::int8_t TCalculoContainer::PegarOperacaoIncidencia(int codigoEvento, TTipoIncidencia tipo,
                                                       TCalculoIncidencia calculo, bool comProcessos) {
  // The sources are tried in a fixed order: the employer exception, the process row, the judicial
  // pension's event list, and last the event's own column. An event missing from the register
  // gives 0 before any of them, even if it has a process row.
  const TIncidencias inc = IncidenciasDoEvento(*this, codigoEvento);
  if (!inc.existe) return 0;
  const int coluna = ColunaIncidencia(tipo, calculo);

  // A run has one calculation type, so rescisao, ferias and decimo exclude one another;
  // mensalComFerias is a normal run that also has vacation.
  const std::uint8_t t = FCodigoTipoCalc;
  const bool rescisao = t == tncfRescisao || t == tncfRescisaoCompl;
  const bool ferias = t == tncfFerias || t == tncfFeriasColet;
  const bool decimo = t == tncfDecTerSal;
  const bool mensalComFerias = t == tncfNormal && FTemFerias;
  const bool patronal = tipo == tiINSSEMP;

  if (comProcessos && LocalizarProcesso(FcurEventoProcesso, FCodigoEmpresa, codigoEvento, tipo) && patronal &&
      (rescisao || ferias || decimo || mensalComFerias))
    return IncidenciaDaTabela(inc, coluna);

  // For a tax other than tiINSSEMP permitido returns the flag itself, so the process row applies
  // in every calculation type. For tiINSSEMP it returns the opposite: in a termination pR is false
  // while pF and pD are true, no alternative holds, and the process row is passed over. The
  // employer tax thus takes the process value only when normal is true. The search also leaves the
  // cursor on the row that is read below, so no other search of it may come in between.
  if (FCalculoComProcessos && LocalizarProcesso(FcurEventoProcesso, FCodigoEmpresa, codigoEvento, tipo)) {
    auto permitido = [patronal](bool doTipo) { return (doTipo && !patronal) || (!doTipo && patronal); };
    const bool pR = permitido(rescisao), pF = permitido(ferias), pD = permitido(decimo);
    const bool normal = !rescisao && !ferias && !decimo;
    const bool m = mensalComFerias;
    if (normal || (pR && !pF && !pD && !m) || (pF && !pR && !pD && !m) || (pD && !pR && !pF && !m) ||
        (m && !pR && !pF && !pD))
      return static_cast<std::int8_t>(
          container_linhas::Int(FcurEventoProcesso, epIncidMensal + static_cast<int>(calculo) - 1));
  }

  // While one specific judicial pension is calculated, an event counts for these taxes only if it
  // is listed for the contract and for the beneficiary on whom FCloneCurPensaoJud stands. An
  // unlisted event gives 0 instead of its own incidence. Without a pension row the beneficiary
  // searched is 0.
  if (FCalculandoPensaoJudEspecifico && (tipo == tiINSS || patronal || tipo == tiIRRF)) {
    const pl::TField* benef =
        Aberto(FCloneCurPensaoJud) && !FCloneCurPensaoJud->IsEmpty() ? FCloneCurPensaoJud->FindField("CODIGOBENEF")
                                                                      : nullptr;
    const int beneficiario = benef != nullptr ? benef->AsInteger() : 0;
    if (Localizar(FCloneCurPensaoJudEv, {pl::Variant(FCodigoEmpresa), pl::Variant(FCodigoFuncContr),
                                         pl::Variant(beneficiario), pl::Variant(codigoEvento)}))
      return IncidenciaDaTabela(inc, coluna);
    return 0;
  }
  // With comProcessos the caller asks for what the processes decide, so an event that no earlier
  // step resolved gives 0 and not its register incidence.
  if (!comProcessos) return IncidenciaDaTabela(inc, coluna);
  return 0;
}

// Takes the event from the current row of FcurEvento, which the caller must have positioned; the
// incidences themselves still come from the clone.
std::int8_t TCalculoContainer::PegarOperacaoIncidencia(TTipoIncidencia tipo, TCalculoIncidencia calculo,
                                                       bool comProcessos) {
  return PegarOperacaoIncidencia(container_linhas::Int(FcurEvento, evCodigo), tipo, calculo, comProcessos);
}

// True when a tiINSSEMP process row of the company has the bit abrangencia on. The search uses the
// company alone and the loop stops at the first other company, so the rows must be ordered by
// company. The cursor is left where the walk ended.
bool TCalculoContainer::ImpostoAbrangeciaDecissao(int abrangencia) {
  if (!FCalculoComProcessos || !Localizar(FcurEventoProcesso, {pl::Variant(FCodigoEmpresa)})) return false;
  pl::TnClientDataSet& ds = *FcurEventoProcesso;
  for (; !ds.Eof() && ds.Fields(0)->AsInteger() == FCodigoEmpresa; ds.Next()) {
    if (ds.Fields(epTipoIncidencia)->AsInteger() != tiINSSEMP) continue;
    if (pl::BitLigado(ds.Fields(epAbrangencia)->AsString(), abrangencia)) return true;
  }
  return false;
}

// FCalculoComProcessos is tested here as well because ImpostoAbrangeciaDecissao returns false when
// it is off, and the negation would turn that into true.
bool TCalculoContainer::EstaCalculandoComProcesso(int abrangencia) {
  return FCalculoComProcessos && FEmpresaTemProcessos && !ImpostoAbrangeciaDecissao(abrangencia);
}

// ---- Tax-recalculation options --------------------------------------------------------------

void TCalculoContainer::SetOpcoesFiltroImpostos(int valor) {
  // The options arrive as a bit mask: 6 is 2 + 4 and turns on FRecalcBaseImpostos and
  // FRecalcOutraTabelas. The unmodified value is kept, so it may show bits that the exclusions
  // below switch off.
  FOpcoesFiltroImpostos = valor;
  FRecalcAcumuladores = (valor & 1) != 0;
  FRecalcBaseImpostos = (valor & 2) != 0;
  FRecalcOutraTabelas = (valor & 4) != 0;
  FRecalcPlanoSaude = (valor & 8) != 0;
  FRecalcINSSDesoneracao = (valor & 16) != 0;
  FRecalcEvento3031 = (valor & 32) != 0;
  FRecalcBaseReferImpostos = (valor & 64) != 0;
  FRecalcPensaoJudicial = (valor & 128) != 0;
  FRecalcBaseItensGravados = (valor & 256) != 0;
  // This option overrides the others except FRecalcPensaoJudicial, and forces the tax bases on: 48
  // (32 + 16) ends with FRecalcEvento3031 and FRecalcBaseImpostos true and FRecalcINSSDesoneracao
  // false.
  if (FRecalcEvento3031) {
    FRecalcINSSDesoneracao = FRecalcPlanoSaude = FRecalcOutraTabelas = FRecalcAcumuladores = false;
    FRecalcBaseReferImpostos = FRecalcBaseItensGravados = false;
    FRecalcBaseImpostos = true;
  }
  // The two options exclude each other and FRecalcOutraTabelas wins: 20 (16 + 4) keeps just the 4.
  // It runs after the block above, which may already have cleared it.
  if (FRecalcOutraTabelas) FRecalcINSSDesoneracao = false;
}

// ---- eSocial validity of the calculated events --------------------------------------------

bool TCalculoContainer::ValidaConfiguracaoEvento(const TDadosEvento& evento) {
  // The checks stop at the first failure, so an event with an invalid rubric is not also recorded
  // for its incidences; the same holds between the two checks of VerificarValidaIncidenciaESocial.
  return VerificarValidadeRubricaDoEvento(evento) && VerificarValidaIncidenciaESocial(evento);
}

bool TCalculoContainer::VerificarValidaIncidenciaESocial(const TDadosEvento& evento) {
  return ValidaIncidenciaESocialCP(evento) && ValidaIncidenciaESocialIRRF(evento);
}

namespace {
// 2 January 2014: rubrics starting before it are valid whenever they start.
constexpr double kInicioValidacaoRubrica = 41641.0;
}  // namespace

// Returns true for whatever it does not judge: codes from 5000 on, values of zero or less, exempt
// natures and rubrics absent from the reference table. A failure is recorded with the employee for
// the later warnings.
bool TCalculoContainer::VerificarValidadeRubricaDoEvento(const TDadosEvento& evento) {
  if (evento.CodigoEvento >= 5000 || evento.Valor <= 0) return true;
  // Rubric natures the suite keeps out of the validity check.
  if (pl::NaturezasQueNaoDevemSerValidadas(evento.CodigoEventoeSocial)) return true;
  if (!Localizar(FcurRubrica, {pl::Variant(static_cast<long long>(evento.CodigoEventoeSocial))})) return true;
  const pl::TDateTime inicio = container_linhas::Data(FcurRubrica, refDataInicial);
  const pl::TDateTime fim = container_linhas::Data(FcurRubrica, refDataFinal);
  // The rubric must overlap the run's period; a null end date reads as 0 and means no end. For
  // March 2024 a rubric ending on 15 March passes and one ending on 29 February fails. A start on
  // 1 January 2014 (41640) is below the limit, so it passes even in a run of December 2013.
  const bool valida = (fim == 0 || fim >= FDataInicial) && (inicio <= FDataFinal || inicio < kInicioValidacaoRubrica);
  if (valida) return true;
  AddOrSetEventoRubricaInvalida(evento.CodigoEvento, evento.CodigoEventoeSocial, FCodigoEmpresa, FCodigoFuncContr);
  return false;
}

bool TCalculoContainer::ValidaIncidenciaESocialCP(const TDadosEvento& evento) {
  if (evento.CodigoEvento > 4999 || evento.Valor <= 0) return true;
  if (EhIncidenciaCPValidaLeiauteSimplificado(evento.IncidEsocialCP)) return true;
  AddOrSetIncidenciaInvalida(evento, tisINSS);
  return false;
}

bool TCalculoContainer::ValidaIncidenciaESocialIRRF(const TDadosEvento& evento) {
  // The layout is asked last because the first request for a company reads its configuration.
  if (evento.CodigoEvento >= 5000 || evento.Valor <= 0 || !EhLeiauteSimplificado()) return true;
  // An incidence code missing from the reference table has no dates to compare, so it passes.
  if (!Localizar(FcurIncidenciaIRRF, {pl::Variant(evento.IncidEsocialIRRF)})) return true;
  if (TnMoxUtilIncidenciaBase::EhIncidenciaValida(FDataInicial, FDataFinal,
                                                  container_linhas::Data(FcurIncidenciaIRRF, refDataInicial),
                                                  container_linhas::Data(FcurIncidenciaIRRF, refDataFinal)))
    return true;
  AddOrSetIncidenciaInvalida(evento, tisIRRF);
  return false;
}

// The company's eSocial configuration does not change during a run; it is
// asked for every event of every employee, so it is read once per company.
bool TCalculoContainer::EhLeiauteSimplificado() {
  // The answer is stored by company code, so a container that moves to another company gets a
  // separate entry.
  auto it = FLeiauteSimplificadoEmpresa.find(FCodigoEmpresa);
  if (it == FLeiauteSimplificadoEmpresa.end())
    it = FLeiauteSimplificadoEmpresa
             .emplace(FCodigoEmpresa, pl::EhLeiauteSimplificado(pl::eSocialMox().VersaoLeiauteEmpresa(FCodigoEmpresa)))
             .first;
  return it->second;
}

// Searches the clone for the description, which moves its cursor; an event not found is recorded
// with an empty description. Types other than tisINSS and tisIRRF record nothing.
void TCalculoContainer::AddOrSetIncidenciaInvalida(const TDadosEvento& evento, int tipo) {
  std::string descricao;
  if (Localizar(FCloneCurEvento, {pl::Variant(evento.CodigoEvento)}))
    descricao = container_linhas::Texto(FCloneCurEvento, evDescricao);
  if (tipo == tisINSS)
    FIncidenciasInvalidas->AdicionarOuAtualizar(tisINSS, evento.CodigoEvento, {evento.IncidEsocialCP, descricao});
  else if (tipo == tisIRRF)
    FIncidenciasInvalidas->AdicionarOuAtualizar(tisIRRF, evento.CodigoEvento, {evento.IncidEsocialIRRF, descricao});
}

void TCalculoContainer::AddOrSetEventoRubricaInvalida(std::int64_t codigoEvento, std::int64_t codigoEventoeSocial,
                                                      std::int64_t codigoEmpresa, std::int64_t codigoFuncContr) {
  // Indexing creates a null entry for a new event, hence the test below. The eSocial code of the
  // first call stays for that event; later calls add only the employee.
  auto& entrada = FEventosRubricasInvalidas[codigoEvento];
  if (!entrada) entrada = std::make_unique<TEventoRubricaInvalida>(codigoEventoeSocial);
  entrada->AdicionarFuncionario(codigoFuncContr, codigoEmpresa);
}

// ---- Warnings ----------------------------------------------------------------------------

void TCalculoContainer::AvisosDosEventosConfiguracoesInvalidas() {
  // The three methods read what the checks collected and do not clear it, so a second call would
  // add the same warnings again. They belong after the events have been validated.
  AvisosDosEventosRubricasInvalidas();
  AvisosIncidenciaCPInvalidasSimplificado();
  AvisosIncidenciaIRRFInvalidas();
}

void TCalculoContainer::AvisosDosEventosRubricasInvalidas() {
  for (const auto& [evento, entrada] : FEventosRubricasInvalidas) {
    const std::string titulo =
        pl::Format("Evento %0:s relacionado com a rubrica %1:s, fora do prazo de validade! Revise:",
                   {std::to_string(evento), std::to_string(entrada->FEventoeSocial->FCodigo)});
    FGerenteAviso->AddTituloMensagem(titulo, 5);
    for (const auto& func : entrada->FFuncionarios)
      FGerenteAviso->AddAviso("", static_cast<int>(func->FEmpresa), static_cast<int>(func->FCodigo));
  }
}

void TCalculoContainer::AvisosIncidenciaCPInvalidasSimplificado() {
  const auto& lista = FIncidenciasInvalidas->ListaIncINSSInvalidas;
  // Leaves before the title, so an empty list does not produce a heading without warnings.
  if (lista.empty()) return;
  FGerenteAviso->AddTituloMensagem(
      "Os eventos abaixo utilizam incidência tributária Previdência Social 23,24 e/ou 61 que foram descontinuadas, "
      "revise pois o evento S-1200 será rejeitado.",
      1);
  for (const auto& [evento, info] : lista)
    FGerenteAviso->AddAviso("Evento " + std::to_string(evento) + " - " + info.DescricaoEvento);
}

void TCalculoContainer::AvisosIncidenciaIRRFInvalidas() {
  const auto& lista = FIncidenciasInvalidas->ListaIncIRRFInvalidas;
  if (lista.empty()) return;
  FGerenteAviso->AddTituloMensagem("Os eventos abaixo utilizam incidência de IRRF fora do prazo de validade! Revise.",
                                   1);
  for (const auto& [evento, info] : lista)
    FGerenteAviso->AddAviso("Evento " + std::to_string(evento) + " relacionado com a incidência de IRRF " +
                            std::to_string(info.CodigoIncidencia));
}
