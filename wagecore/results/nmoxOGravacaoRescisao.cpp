/*
 * Records a calculated termination: event rows, class-type rows, calculation memory, FGTS amounts,
 * last salaries, apportionment shares and, when a GRFC is due, the rounding correction of its
 * events. GravarRescisao drives it. It walks the calculated events once, queueing rows in the
 * blocks and adding FGTS into a positional parameter list, then sends the blocks, completes the
 * list and runs the RescisaoUpd statement with it. The list is shared state: it is created once,
 * cleared for each termination, and its keys and last salaries must be filled in after
 * AplicarRegraTipo5, which may clear it. Steps that belong to other parts of the calculation come
 * in as callables of the support record and are fetched through Passo.
 */
#include "wagecore/results/nmoxOGravacaoRescisao.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoMensal.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"
#include "wagecore/results/nmoxOGravacaoRescisaoMemoria.h"
#include "wagecore/results/nmoxOGravacaoRescisaoRemun.h"
#include "wagecore/results/nmoxOGravacaoResilicao.h"
#include "wagecore/run-and-flow/nmoxOCalculoArredGRRF.h"

const char* const kListaRescisaoUpd = "FprmRescisaoUpd";

namespace {

// Same order as the values GravarRescisao passes to RescisaoEvento.AddValues; a column added or
// moved here needs the same change there.
const char* const kColunasRescisaoEvento =
    "CodigoEmpresa, CodigoFuncContr, Complementar, CodigoEvento, BaseEvento, ReferEvento, ValorEvento, OrigemDado, "
    "CODIGOUSUARIO, DATAHORALCTO";

// Raised by RatearEventoRescisao when an event that must be split has no share in the container.
const char* const kMensagemRateio =
    "Avaliar configurações de Centro de Custo em relação ao cálculo da rescisão Normal!\r\n"
    "- Conferir Histórico de Local\r\n"
    "- Conferir Percentual de Rateio\r\n"
    "- Conferir Horas Normais é Critério de Rateio";

// Returns its own argument, so the step can be called in the same expression. An empty callable is
// reported under its name through NaoDisponivel instead of failing as an anonymous
// std::bad_function_call.
template <class F>
const F& Passo(const F& f, const char* nome) {
  if (!f) NaoDisponivel((std::string("TmoxOCalculo.") + nome).c_str());
  return f;
}

bool Um(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

// An open dataset without rows counts as not open, so callers can go straight to reading the first
// row.
bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

// Reads the current row, so the result depends on where the cursor stands. A closed or empty
// dataset, the end of the data, a column beyond the last one and an SQL null all give nullptr,
// which Inteiro, Real and Verdadeiro turn into 0 or false.
const pl::TField* Campo(const pl::TnClientDataSet* ds, int i) {
  if (!Aberto(ds) || ds->Eof() || i >= ds->FieldCount()) return nullptr;
  const pl::TField* f = ds->Fields(i);
  return f->IsNull() ? nullptr : f;
}

// Flags may be stored as text or as numbers. Text is trimmed and must be 1, S or T (letters in
// either case); other column types are true when not 0.
bool Verdadeiro(const pl::TField* f) {
  if (f == nullptr) return false;
  if (f->DataType() == pl::ftString || f->DataType() == pl::ftFixedChar) {
    const std::string v = pl::Trim(f->AsString());
    return v == "1" || v == "S" || v == "s" || v == "T" || v == "t";
  }
  return f->AsInteger() != 0;
}

int Inteiro(const pl::TField* f) { return f == nullptr ? 0 : f->AsInteger(); }
double Real(const pl::TField* f) { return f == nullptr ? 0.0 : f->AsFloat(); }

// A code of 0 means the share has no such split, and it is stored as null rather than as a
// reference to code 0.
pl::Variant NuloSeZero(double v) { return v == 0 ? pl::Variant::Null() : pl::Variant(static_cast<long long>(v)); }

// Gives the container's own event, not a copy, or nullptr when the event was not calculated.
const TDadosEvento* Evento(TCalculoContainer& c, int codigo) {
  TDadosEvento* e = nullptr;
  return c.EncontrarEvento(codigo, e, false) ? e : nullptr;
}

double ValorEvento(TCalculoContainer& c, int codigo) {
  const TDadosEvento* e = Evento(c, codigo);
  return e != nullptr ? e->Valor : 0.0;
}

// Decides both which parameters restart at 0 instead of null and which are rounded to 2 decimals
// before the update.
bool EhFloat(const pl::TParam& p) {
  const pl::TFieldType t = p.DataType();
  return t == pl::ftFloat || t == pl::ftCurrency || t == pl::ftBCD || t == pl::ftFMTBcd;
}

// Adds to what the position already holds, so the list must have been through
// LimparParametrosLista first, or amounts of the previous termination would remain in the sum.
void Somar(pl::TParams& upd, int pos, double v) { upd[pos].SetAsFloat(upd[pos].AsFloat() + v); }

// FGTS of an event of procedure 82 into the positions of its structure.
void AcumularFGTS(const TDadosEvento& ev, pl::TParams& upd, int categoria) {
  // Positions written with SetAsFloat take the event's amount as it is, while those written with
  // Somar collect several events. The value of 98.01.02 is summed with that of 98.01.06 and
  // 98.01.14 because they share ruValorInden although their bases are kept apart.
  const std::string& s = ev.CodigoEstrut;
  if (s == "98.01.07") {
    upd[ruRemMulta].SetAsFloat(ev.Base);
    upd[ruValorMulta].SetAsFloat(ev.Valor);
  } else if (s == "98.01.02") {
    upd[ruBaseInden].SetAsFloat(ev.Base);
    Somar(upd, ruValorInden, ev.Valor);
  } else if (s == "98.01.06" || s == "98.01.14") {
    upd[ruBaseInden13].SetAsFloat(ev.Base);
    Somar(upd, ruValorInden, ev.Valor);
  } else if (s == "98.01.01" || s == "98.01.03" || s == "98.01.08" || s == "98.01.10" || s == "98.01.12") {
    Somar(upd, ruBaseMes, ev.Base);
    Somar(upd, ruValorMes, ev.Valor);
  } else if (!((s == "98.01.18" || s == "98.01.19") && EhContratoVerdeAmarelo(categoria))) {
    // Remaining structures count as 13th salary of the month: their base has its own position, but
    // their value joins ruValorMes. 98.01.18 and 98.01.19 are left out when the category is one
    // EhContratoVerdeAmarelo accepts.
    Somar(upd, ruBaseMes13, ev.Base);
    Somar(upd, ruValorMes, ev.Valor);
  }
}

// Kind 5 with column 44: the GRFC pays the notice FGTS and the fine only.
bool GRFCSoAvisoEMulta(const pl::TnClientDataSet* rescisao) {
  return Verdadeiro(Campo(rescisao, 44)) && Inteiro(Campo(rescisao, 41)) == 5;
}

// Kind 5 with column 44 keeps the notice FGTS and the fine; a termination
// without GRFC keeps nothing.
void AplicarRegraTipo5(const pl::TnClientDataSet* rescisao, pl::TParams& upd) {
  // Clearing wipes the key parameters too, so this has to run before GravarRescisao sets company,
  // contract and complement, and after the events have been accumulated.
  if (GRFCSoAvisoEMulta(rescisao)) {
    const int posicoes[] = {ruBaseInden, ruBaseInden13, ruValorInden, ruRemMulta, ruValorMulta, ruMultaAdic1,
                            ruMultaAdic2};
    // The kept values are copied out first because the clearing below empties the whole list; they
    // go back by the same index into posicoes.
    std::vector<pl::Variant> guardados;
    for (int p : posicoes) guardados.push_back(upd[p].Value());
    LimparParametrosLista(upd);
    for (std::size_t i = 0; i < guardados.size(); ++i) upd[posicoes[i]].SetValue(guardados[i]);
  } else if (!Verdadeiro(Campo(rescisao, 31))) {
    LimparParametrosLista(upd);
  }
}

// Writes the shares as RatearEventoRescisao left them, so it must run after the event loop.
// Skipped shares do not advance the sequence.
void GravarRateioRescisao(TCalculoContainer& c, pl::TnDMConexao* con) {
  int seq = 0, eventoAnterior = 0;
  for (const auto& r : c.FRateioCalculado) {
    if (!c.ValidaConfiguracaoEvento(*r) || !r->GetGravar() || !r->GetGravarEvento()) continue;
    // The previous event's code goes in with the current one so that the numbering can react to a
    // change of event; eventoAnterior must therefore be updated after this call.
    seq = ProximaSeqRateio(seq, eventoAnterior, r->CodigoEvento);
    eventoAnterior = r->CodigoEvento;
    // The base keeps 9 decimals here, while reference and value are stored with 2.
    pl::ExecutarSQLDireto(
        "RescisaoRateioIns",
        pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, static_cast<int>(c.FRescisaoComplementar), r->CodigoEvento,
                     pl::RoundValor(r->Base, 9), pl::RoundValor(r->Referencia, 2), pl::RoundValor(r->Valor, 2), 1, seq,
                     NuloSeZero(r->CodigoCentroCusto), NuloSeZero(r->CodigoOutEmp),
                     NuloSeZero(r->CodigoProfTipoAula)}),
        con);
  }
}

}  // namespace

TnBlocosRescisao::TnBlocosRescisao(pl::TTipoCon tipoCon)
    : RescisaoEvento("RESCISAOEVENTO", kColunasRescisaoEvento, tipoCon),
      EventoTipoAulaResc("CALCULOPROF", ColunasEventoTipoAula(TnBlocoTipoAula::Rescisao), tipoCon) {}

// Drops the queued rows. GravarRescisao calls it on failure, otherwise they would be sent along
// with the next termination that uses the same blocks.
void TnBlocosRescisao::Limpar() {
  RescisaoEvento.LimparValues();
  EventoTipoAulaResc.LimparValues();
}

// Expects an empty or an already complete list. A complete one is returned untouched, so the call
// can be repeated for each termination without adding the parameters twice.
pl::TParams& PrepararListaRescisaoUpd(pl::TParams& lista) {
  if (lista.Count() >= ruTotal) return lista;
  // The position in this table is the index used through the ru constants. Inserting or removing
  // an item shifts those after it, so the constants and ruTotal must change with it; with fewer
  // items than ruTotal the rest would have a null name.
  static const std::pair<const char*, pl::TFieldType> itens[ruTotal] = {
      {"CodigoEmpresa", pl::ftInteger}, {"CodigoFuncContr", pl::ftInteger}, {"Complementar", pl::ftSmallint},
      {"BaseMesAnt", pl::ftFloat}, {"BaseMesAnt13", pl::ftFloat}, {"ValorMesAnt", pl::ftFloat},
      // Positions the termination keeps free (6-8, 12-14, 18-20, 23-28).
      {"Livre06", pl::ftFloat}, {"Livre07", pl::ftFloat}, {"Livre08", pl::ftFloat},
      {"BaseMes", pl::ftFloat}, {"BaseMes13", pl::ftFloat}, {"ValorMes", pl::ftFloat},
      {"Livre12", pl::ftFloat}, {"Livre13", pl::ftFloat}, {"Livre14", pl::ftFloat},
      {"BaseInden", pl::ftFloat}, {"BaseInden13", pl::ftFloat}, {"ValorInden", pl::ftFloat},
      {"Livre18", pl::ftFloat}, {"Livre19", pl::ftFloat}, {"Livre20", pl::ftFloat},
      {"RemMulta", pl::ftFloat}, {"ValorMulta", pl::ftFloat},
      {"Livre23", pl::ftFloat}, {"Livre24", pl::ftFloat}, {"Livre25", pl::ftFloat}, {"Livre26", pl::ftFloat},
      {"Livre27", pl::ftFloat}, {"Livre28", pl::ftFloat},
      {"CodigoFPAS", pl::ftString}, {"CodigoOutEmpFPAS", pl::ftInteger},
      {"RemunResc", pl::ftFloat}, {"RemunAntePenult", pl::ftFloat}, {"RemunPenult", pl::ftFloat},
      {"RemunUlt", pl::ftFloat},
      {"EmprestimoGarantiaFGTS", pl::ftString}, {"MatriculaConsignatariaFGTS", pl::ftString},
      {"NumeroContratoEmprestimoFGTS", pl::ftString}, {"Avos13LicMat", pl::ftInteger}};
  for (const auto& [nome, tipo] : itens) lista.Add(nome, tipo);
  return lista;
}

// Floating-point parameters restart at 0 so that Somar can add to them; the others, keys included,
// become null and must be set again.
void LimparParametrosLista(pl::TParams& lista) {
  for (int i = 0; i < lista.Count(); ++i) {
    if (EhFloat(lista[i]))
      lista[i].SetAsFloat(0.0);
    else
      lista[i].Clear();
  }
}

// True with column 31 set, or with column 44 set and kind 5 in column 41. The second case repeats
// the condition of GRFCSoAvisoEMulta, so the two must change together; column 44 with another kind
// is not enough.
bool RescisaoEmiteGRFC(const pl::TnClientDataSet* rescisao) {
  return Verdadeiro(Campo(rescisao, 31)) || (Verdadeiro(Campo(rescisao, 44)) && Inteiro(Campo(rescisao, 41)) == 5);
}

// Splits the event's final value again over its shares by the percentages of the apportionment
// base. Example: 100.00 over three shares of 0.3333 gives 33.33 each, 99.99 in total, and the last
// share becomes 33.34. The shares of an event must be contiguous in FRateioCalculado, since the
// loop stops at the first one of another event.
void RatearEventoRescisao(TCalculoContainer& c, const TDadosEvento& evento) {
  auto& partes = c.FRateioCalculado;
  const int inicio = c.IndiceEventoRateio(evento.CodigoEvento);
  // The index found is checked against the event itself, not just the bounds. Passing this test
  // also guarantees at least one turn of the loop below, so ultima is set when the remainder is
  // adjusted.
  if (inicio < 0 || inicio >= static_cast<int>(partes.size()) || partes[inicio]->CodigoEvento != evento.CodigoEvento) {
    const std::string grupo = evento.CodigoEstrut.substr(0, 5);
    // Events of these two structure groups may lack shares and are left unsplit; for others a
    // missing share stops the recording.
    if (grupo == "98.07" || grupo == "98.06") return;
    throw pl::Exception(kMensagemRateio);
  }
  // The base is split again just for procedure 82; shares of other events keep the base they had.
  const bool fgts = evento.CodigoProced == 82;
  double soma = 0, somaBase = 0;
  TDadosRateio* ultima = nullptr;
  for (std::size_t i = static_cast<std::size_t>(inicio);
       i < partes.size() && partes[i]->CodigoEvento == evento.CodigoEvento; ++i) {
    TDadosRateio& parte = *partes[i];
    TDadosRateioBase* base = nullptr;
    c.EncontrarRateioBase(evento.CodigoEvento, parte.CodigoCentroCusto, parte.CodigoOutEmp, parte.CodigoProfTipoAula,
                          base, true);
    // A share without an apportionment base gets 0, and whatever it would have taken ends up in
    // the remainder given to the last share.
    const double perc = base != nullptr ? base->Percentual : 0;
    parte.Valor = pl::RoundValor(evento.Valor * perc, 2);
    soma += parte.Valor;
    if (fgts) {
      parte.Base = pl::RoundValor(evento.Base * perc, 2);
      somaBase += parte.Base;
    }
    ultima = &parte;
  }
  // The rounding remainder goes to the last part, never below 0 when the
  // parts went over the event.
  auto ajustar = [](double& campo, double total, double somado) {
    // Both sides are rounded before comparing, so floating-point noise in the sum is not taken for
    // a remainder.
    if (pl::RoundValor(total, 2) == pl::RoundValor(somado, 2)) return;
    campo = pl::RoundValor(campo + total - somado, 2);
    // Example: 0.03 over five shares of 0.2 rounds to 0.01 each, 0.05 in total. The last share
    // would become -0.01 and is held at 0, so the shares then add up to 0.04.
    if (total < somado && campo < 0) campo = 0;
  };
  ajustar(ultima->Valor, evento.Valor, soma);
  if (fgts) ajustar(ultima->Base, evento.Base, somaBase);
}

// Separates the FGTS of the previous month from that of the termination month. The event carries
// the normal base in Base and the 13th-salary base in DiferencaBase; what anteriores already holds
// is taken off each. Must run once per termination, as a second call would take the amounts off
// the month's positions again.
void AplicarEvento13975(TCalculoContainer& c, const TDadosEvento& evento, pl::TParams& upd,
                        const TnMesAnteriorFGTS& anteriores) {
  const pl::TnClientDataSet* resc = c.curRescisao.get();
  double p3 = evento.Base - anteriores.BaseNormal;
  double p4 = evento.DiferencaBase - anteriores.Base13;
  double p5 = upd[ruValorMesAnt].AsFloat();
  if (RescisaoEmiteGRFC(resc)) {
    // Both flags stay false without a dismissal date or without a row for the employee in the
    // 13th-salary dataset.
    bool a = false, b = false;
    pl::TnClientDataSet* f13 = c.FcurFuncCom13NaCompetRescicao.get();
    const pl::TField* dataResc = Campo(resc, 8);
    if (Aberto(f13) && dataResc != nullptr &&
        f13->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr}))) {
      // a marks a dismissal up to day 7 of its month; b, below, a 13th-salary payment on or after
      // the dismissal date.
      a = pl::DayOf(dataResc->AsDateTime()) <= 7;
      const pl::TField* pgto = f13->FindField("DATAPGTO");
      b = pgto != nullptr && !pgto->IsNull() && pl::DateOf(pgto->AsDateTime()) >= pl::DateOf(dataResc->AsDateTime());
    }
    const int opcao = Inteiro(Campo(resc, 10));
    // Option 2 enters in any case, option 1 just with a set. For option 2, a dismissal on day 10
    // adds columns 0 and 2, while one on day 5 with a set does not; columns 1 and 3 depend on b
    // alone.
    if (opcao == 2 || (opcao == 1 && a)) {
      pl::TnClientDataSet* fgts = c.FcurFGTS.get();
      if (Aberto(fgts)) {
        for (fgts->First(); !fgts->Eof(); fgts->Next()) {
          const pl::TField* compet = fgts->Fields(7);
          // Rows of the competence being calculated are skipped, whereas a row with a null
          // competence is still summed.
          if (!compet->IsNull() && pl::DateOf(compet->AsDateTime()) == pl::DateOf(c.FCompet)) continue;
          auto v = [&](int i) { return fgts->Fields(i)->IsNull() ? 0.0 : fgts->Fields(i)->AsFloat(); };
          if (opcao == 2 && !a) p5 += v(0) + v(2);
          if (opcao == 2 && b) p5 += v(1) + v(3);
        }
      }
      p5 -= anteriores.Valor;
    }
  }
  // Amounts already covered by anteriores can exceed the event's, and a negative result must not
  // be stored nor, in the subtraction below, increase the month's amounts.
  p3 = std::max(p3, 0.0);
  p4 = std::max(p4, 0.0);
  p5 = std::max(p5, 0.0);
  upd[ruBaseMesAnt].SetAsFloat(p3);
  upd[ruBaseMesAnt13].SetAsFloat(p4);
  upd[ruValorMesAnt].SetAsFloat(p5);
  // What moved to the previous month leaves the current one. Example: an event base of 3000 with
  // 1000 in anteriores gives 2000 for the previous month, and a month base of 5000 drops to 3000.
  if (c.FCodigoTipoCalc == tncfRescisao) {
    Somar(upd, ruBaseMes, -p3);
    Somar(upd, ruBaseMes13, -p4);
    Somar(upd, ruValorMes, -p5);
  }
}

// Fills the three last salaries and the termination remuneration in the list. Rows are first
// copied into plain vectors, so the cursors can be released before UltimosSalarios works on them.
void CalcularUltimosSalarios(TCalculoContainer& c, pl::TParams& upd, const TnAbrirCursorRescisao& abrir,
                             pl::TTipoCon tipoCon) {
  pl::TParams prm;
  prm.Add("CodigoEmpresa", pl::ftInteger).SetAsInteger(c.FCodigoEmpresa);
  prm.Add("CodigoFuncContr", pl::ftInteger).SetAsInteger(c.FCodigoFuncContr);
  // First day of the third month before the competence: for a competence in May, 1 February.
  prm.Add("Compet", pl::ftDate).SetAsDate(pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -3));
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  std::unique_ptr<pl::TnClientDataSet> eventos;
  if (rescisao) {
    eventos = abrir(pl::PegarSQL("CalculoEvento36"), "CalculoEvento36", prm);
    // With fewer than two rows this query is not enough, and the general one below is used, as for
    // other calculation kinds.
    if (!eventos || eventos->RecordCount() < 2) eventos.reset();
  }
  if (!eventos) eventos = abrir(pl::PegarSQL("CalculoEvento34"), "CalculoEvento34", prm);
  // The query text has a placeholder for this column, which moves the start of the leave forward
  // by the days of medical leave.
  const std::string sqlAfast = pl::Format(pl::PegarSQL("Afastamento21"),
                                       {std::string("({TIMESTAMPADD('DAY', AF.DiasLicMedica, (AF.DataAfast))}) DataAfast, ")});
  std::unique_ptr<pl::TnClientDataSet> afastamentos = abrir(sqlAfast, "Afastamento21", prm);

  std::vector<TEventoMesRescisao> meses;
  if (Aberto(eventos.get()))
    for (eventos->First(); !eventos->Eof(); eventos->Next()) {
      auto f = [&](const char* n) { return eventos->FieldByName(n); };
      meses.push_back({f("COMPET")->AsDateTime(), f("CODIGOEVENTO")->AsInteger(),
                       f("REMUNSEGDESEMPPENANT")->AsInteger(),
                       f("VALOREVENTO")->IsNull() ? 0.0 : f("VALOREVENTO")->AsFloat()});
    }
  std::vector<TAfastamentoMesRescisao> afast;
  if (Aberto(afastamentos.get()))
    for (afastamentos->First(); !afastamentos->Eof(); afastamentos->Next()) {
      auto d = [&](const char* n) {
        const pl::TField* f = afastamentos->FieldByName(n);
        // A null date travels as 0, since the vector holds plain date numbers.
        return f->IsNull() ? 0.0 : pl::DateOf(f->AsDateTime());
      };
      afast.push_back({d("COMPET"), d("DATAAFAST"), d("DATAINICIALFOLHA"), d("DATATERMINO"), d("DATAFINALFOLHA")});
    }
  eventos.reset();
  afastamentos.reset();

  // Stays null with the calculation memory off, and the steps below that write memory lines test
  // it.
  pl::TnDMMemoriaCalculo* mem = c.FUtilMemCalc ? pl::MemCalc() : nullptr;
  std::unique_ptr<TnMemoriaUltimosSalarios> memMeses;
  if (mem != nullptr) memMeses = std::make_unique<TnMemoriaUltimosSalarios>(*mem, c.FCloneCurEvento);
  const pl::TField* adm = Campo(c.FcurFuncionario.get(), 4);
  const pl::TDateTime admissao = adm != nullptr ? pl::DateOf(adm->AsDateTime()) : 0;
  int diasMesAnterior = 0;
  // diasMesAnterior goes into this call and is taken off the month's days further down, so the
  // remuneration part has to stay after it.
  const std::array<double, 3> salarios =
      UltimosSalarios(meses, afast, c.FCompet, admissao, c.FUtilCalcProfNovo, diasMesAnterior, memMeses.get());
  upd[ruRemunAntepenultimo].SetAsFloat(salarios[0]);
  upd[ruRemunPenultimo].SetAsFloat(salarios[1]);
  upd[ruRemunUltimo].SetAsFloat(salarios[2]);
  if (mem != nullptr) {
    // The last remuneration (event 13966) over the days of the termination month.
    const int diasRescisao =
        std::min(static_cast<int>(pl::Round(std::trunc(c.FDataFinal) - std::trunc(c.FDataInicial) + 1)), 30);
    const TDadosEvento* e13966 = Evento(c, 13966);
    MemoriaUltimaRemuneracao(*mem, e13966 != nullptr ? e13966->Valor : 0.0,
                             e13966 != nullptr ? e13966->Referencia : 0.0, diasRescisao);
  }

  // Termination remuneration from the previous month's monthly payroll.
  pl::TParams prmRemun;
  prmRemun.Add("pCodigoEmpresa", pl::ftInteger).SetAsInteger(c.FCodigoEmpresa);
  prmRemun.Add("pCodigoFuncContr", pl::ftInteger).SetAsInteger(c.FCodigoFuncContr);
  prmRemun.Add("pCompet", pl::ftDate).SetAsDate(pl::IncMonth(pl::StartOfTheMonth(c.FCompet), -1));
  std::unique_ptr<pl::TnClientDataSet> remun = abrir(SQLRemunRescisao(tipoCon), "RemunRescisao", prmRemun);
  // The row's kind is used directly as the index, so position 0 stays unused, and the filter in
  // the loop must keep other kinds out.
  double soma[3] = {0, 0, 0};  // by REMUNRESCISAO: 1 proportional, 2 integral
  int diasMes = 0;
  std::vector<TnEventoRemunRescisao> linhasRemun;
  if (Aberto(remun.get())) {
    remun->First();
    // The days of the month are read from the first row alone, before the loop moves the cursor.
    diasMes = remun->Fields(2)->IsNull() ? 0 : remun->Fields(2)->AsInteger();
    for (; !remun->Eof(); remun->Next()) {
      const int tipo = remun->Fields(0)->AsInteger();
      const int codigo = remun->Fields(3)->AsInteger();
      if ((tipo != 1 && tipo != 2) || (c.FUtilCalcProfNovo && codigo == 5002)) continue;
      const double valor = remun->Fields(1)->IsNull() ? 0.0 : remun->Fields(1)->AsFloat();
      soma[tipo] += valor;
      if (mem != nullptr) linhasRemun.push_back({codigo, remun->Fields(4)->AsString(), tipo, valor});
    }
  }
  const double integral = soma[2], proporcional = soma[1];
  const int diasTrabalhados = diasMes - diasMesAnterior;
  // With the memory on, its lines under "Remuneração Rescisão".
  if (mem != nullptr) MemoriaRemuneracaoRescisao(*mem, linhasRemun, diasTrabalhados);
  // An employee admitted in the month of dismissal has no previous month to take the remuneration
  // from, so the registered salary is used, or 0 if none is found. An unknown admission date (0)
  // takes the normal path.
  const bool admitidoNoMes = admissao != 0 && pl::StartOfTheMonth(c.FDataDemFunc) == pl::StartOfTheMonth(admissao);
  if (admitidoNoMes) {
    const pl::TField* sal = c.FcurFuncSalario ? c.FcurFuncSalario->FindField("VALORSAL") : nullptr;
    upd[ruRemunRescisao].SetAsFloat(Aberto(c.FcurFuncSalario.get()) && sal != nullptr && !sal->IsNull() ? sal->AsFloat()
                                                                                                     : 0.0);
  } else {
    upd[ruRemunRescisao].SetAsFloat(RemuneracaoRescisao(integral, proporcional, diasTrabalhados));
  }
}

void GravarRescisao(TCalculoContainer& c, TnBlocosRescisao& resc, TnBlocosGravacao& blocos, pl::TParams& upd,
                    TnApoioGravacaoRescisao& apoio, pl::TnDMConexao* con) {
  // Nothing of the termination is recorded in the pass without processes.
  if (!c.FCalculoComProcessos) return;
  pl::TnDMConexao* conexao = con != nullptr ? con : pl::nDMConexao();
  const pl::TTipoCon tipoCon = conexao != nullptr ? conexao->PegarTipoCon() : pl::TTipoCon::FireBird;
  TDadoIRRF irrf{};
  TDadoDebitoFolha debito{};
  const int tipo = c.FCodigoTipoCalc;
  const pl::TnClientDataSet* rescisao = c.curRescisao.get();
  const bool grfc = RescisaoEmiteGRFC(rescisao);
  // Created outside the try block, so a failure here reaches the caller without the prefix added
  // below and with the blocks untouched.
  std::unique_ptr<pl::TnClientDataSet> arred = Passo(apoio.CriarCdsArredGRRF, "CriarCdsArredGRRF")();
  try {
    PrepararListaRescisaoUpd(upd);
    LimparParametrosLista(upd);
    const pl::Variant usuario(apoio.CodigoUsuario);
    const pl::Variant agora = pl::Variant::FromDate(apoio.DataHora);
    const int complementar = c.FRescisaoComplementar;
    // Has to come before the loop, which reads the events' bases and values into the rows and the
    // FGTS positions.
    Passo(apoio.AjustarEventosGRRF, "AjustarEventosGRRF")();

    for (auto& ptr : c.FEventoCalculado) {
      TDadosEvento& ev = *ptr;
      if (ev.Gravar && ev.GravarEvento) {
        GravarEventoTipoAula(c, resc.EventoTipoAulaResc, ev.CodigoEvento, con);
        GravarMemoriaCalculo(c, blocos.MemoriaCalculo, ev.CodigoEvento, 0, con, &blocos.SeqMemoriaCalculo);
        // An event with an invalid configuration loses just its row; its amounts still enter the
        // taxes, FGTS and payroll debit below.
        if (c.ValidaConfiguracaoEvento(ev))
          resc.RescisaoEvento.AddValues({c.FCodigoEmpresa, c.FCodigoFuncContr, complementar, ev.CodigoEvento,
                                         BaseEventoRescisao(c, ev), pl::RoundValor(ev.Referencia, 2),
                                         pl::RoundValor(ev.Valor, 2), pl::Variant::Null(), usuario, agora});
        c.AvisosDosEventosConfiguracoesInvalidas();
        // Changes the shares in the container, which GravarRateioRescisao writes after the loop.
        if (!c.FRateioCalculado.empty() && Um(tipo, {5, 6, 7, 15, 61}) && ev.Valor > 0) RatearEventoRescisao(c, ev);
        switch (ev.CodigoProced) {
          case 55:
            apoio.InsPensaoJud = ev.Valor != 0;
            break;
          case 68:
            apoio.InsPlanoSaude = ev.Valor != 0;
            break;
          case 81:
            AcumularIRRFRescisao(ev, irrf, apoio.AcumularIRRF);
            break;
          case 82:
            if (grfc) InserirEventoGRRF(*arred, ev.CodigoEvento, ev.CodigoEstrut, ev.Base, ev.Valor);
            AcumularFGTS(ev, upd, apoio.CategoriaeSocial);
            break;
          default:
            break;
        }
        Passo(apoio.AcumularDebitoFolha, "AcumularDebitoFolha")(ev, debito);
      }
      // Outside the test above: event 13975 and the two updates that follow are processed even
      // when the event itself is not to be recorded.
      if (ev.CodigoEvento == 13975) AplicarEvento13975(c, ev, upd, apoio.MesAnterior);
      Passo(apoio.AtualizarContrSind, "AtualizarContrSind")(ev);
      Passo(apoio.AtualizarParcelaVale, "AtualizarParcelaVale")(ev);
    }
    c.AvisosDosEventosConfiguracoesInvalidas();
    InserirEventoDiferenca(c, blocos.DiferencaCalculoEvento, con);
    GravarBlocoCommandInsert(resc.RescisaoEvento, con);
    GravarBlocoCommandInsert(resc.EventoTipoAulaResc, con);
    GravarBlocoCommandInsert(blocos.MemoriaCalculo, con);

    Passo(apoio.GravarPensaoJud, "GravarPensaoJud")(apoio.InsPensaoJud);
    // Takes the flag inverted, unlike the alimony step above.
    Passo(apoio.GravarPlanoSaude, "GravarPlanoSaude")(!apoio.InsPlanoSaude);
    debito.TipoMovimento = static_cast<std::int16_t>(tipo == tncfRescisaoCompl ? 9 : 8);
    debito.DataPgto = c.FDataPgto;
    Passo(apoio.GravarDebitoFolha, "GravarDebitoFolha")(debito);
    GravarIRRFRescisao(irrf, tipo == tncfRescisaoCompl ? 9 : 8, apoio.GravarIRRF);

    // Placed between the accumulation and the filling of keys, last salaries and remuneration,
    // which it would otherwise erase.
    AplicarRegraTipo5(rescisao, upd);
    upd[ruEmpresa].SetAsInteger(c.FCodigoEmpresa);
    upd[ruFuncContr].SetAsInteger(c.FCodigoFuncContr);
    upd[ruComplementar].SetAsInteger(complementar);
    upd[ruAvos13LicMat].SetAsInteger(c.FAvos13ComLicMat);
    Passo(apoio.PreencherCodigoFPAS, "PreencherCodigoFPAS")(upd);

    // Event 13971 is brought to a 30-day month and event 13970 is added whole. Example: 1100 in
    // 13971 over 11 days, both ends counted, gives 3000 plus the value of 13970.
    const double remuneracaoCaged =
        pl::Dividir(ValorEvento(c, 13971), std::trunc(c.FDataFinal) - std::trunc(c.FDataInicial) + 1) * 30 +
        ValorEvento(c, 13970);
    Passo(apoio.InserirCaged, "InserirCaged")(c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCompet, remuneracaoCaged);
    CalcularUltimosSalarios(c, upd, Passo(apoio.AbrirCursor, "ExecutarSQL"), tipoCon);
    if (c.FUtilMemCalc)
      MemoriaRemuneracaoCaged(*pl::MemCalc(), ValorEvento(c, 13970), ValorEvento(c, 13971), c.FDataInicial,
                              c.FDataFinal);

    // Rounding waits until here because sums and subtractions have been made on unrounded amounts;
    // null parameters stay null.
    for (int i = 0; i < upd.Count(); ++i)
      if (EhFloat(upd[i]) && !upd[i].IsNull()) upd[i].SetAsFloat(pl::RoundValor(upd[i].AsFloat(), 2));
    pl::ExecutarSQLDireto("RescisaoUpd", upd, con);
    // The dismissal date these results are calculated with: a date moved
    // out of the period later leaves them told apart (RemoverRescisoesForaDoPeriodo).
    if (c.FSimulado == tsNenhum)
      pl::ExecutarSQLDireto(
          "UPDATE RESCISAO SET DATARESCCALCULO = DATARESC WHERE CODIGOEMPRESA = :E "
          "AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :X",
          pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, complementar}), con);

    GravarRateioRescisao(c, con);
    if (grfc) {
      TnRescisaoGRRF dados;
      dados.CodigoEmpresa = c.FCodigoEmpresa;
      dados.CodigoFuncContr = c.FCodigoFuncContr;
      // Column 2 is read by position, so a dataset with fewer columns or without rows gives null.
      dados.Complementar = Aberto(rescisao) && rescisao->FieldCount() > 2 ? rescisao->Fields(2) : nullptr;
      dados.PercFGTS = Real(Campo(c.FcurTipoContrato.get(), 6));
      dados.PercMulta = Real(Campo(rescisao, 21));
      dados.PercMultaAdic = Real(Campo(rescisao, 22));
      dados.SemFGTSMes = GRFCSoAvisoEMulta(rescisao);
      pl::TBlockCommand bloco(con, tipoCon);
      CorrigirArredondamentoGRRF(*arred, dados, bloco);
    }
  } catch (const std::exception& e) {
    // Rows still queued are dropped so they cannot reach the next termination. Statements already
    // executed are not undone here; that is left to the transaction in which this runs.
    resc.Limpar();
    blocos.Limpar();
    throw pl::Exception(std::string("Inserção dados rescisão erro: \r\n") + e.what());
  }
  // From here on the recording has succeeded; a failure in these closing steps is raised without
  // the termination prefix and does not clear the blocks.
  arred.reset();
  Passo(apoio.VerificaEventoLancadoNaoCalc, "VerificaEventoLancadoNaoCalc")();
  Passo(apoio.AlterarFormaEnvioeSocialCalculo, "AlterarFormaEnvioeSocialCalculo")();
}
