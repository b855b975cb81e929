/*
 * Records an employee's calculation, and GravarNormal sets the order: decide whether there is
 * anything to record, write the period row and histories, walk the events, then write taxes,
 * debits and apportioned parts. Event and part rows wait in the blocks of TnBlocosGravacao and are
 * sent together. It serves two passes: the one without processes works out and records taxes but
 * drops the queued rows, while the one with processes records everything. Steps owned by the
 * calculation arrive as functions in the support record, which also carries flags and the IRRF
 * origin between steps. InserirEventoDiferenca and the blocks also serve the intermittent
 * recording.
 */
#include "wagecore/results/nmoxOGravacaoMensal.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/GrupoGravacao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"
#include "wagecore/results/nmoxOGravacaoFuncPerCalculo.h"
#include "wagecore/results/nmoxOGravacaoNormal.h"

// The block takes its values by position, so whoever queues a part must follow this order.
const char* const kColunasCalculoRateio =
    "CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, Seq, CodigoOutEmp, CodigoCentroCusto, "
    "BaseEvento, ReferEvento, ValorEvento, OrigemDado, CodigoUsuario, DataHoraLcto, CodigoProfTipoAula";

// The enumeration in InserirEventoDiferenca repeats this order; a column added or moved here has
// to change there as well.
const char* const kColunasCalculoEventoDif =
    "CodigoEmpresa, CodigoFuncContr, Seq, CodigoPerCalculo, DataInicial, DataInicialFerias, SeqReciboFerias, "
    "Complementar, CodigoEvento, CodigoEventoBase, CodigoProfTipoAula, CodigoConvocacao, CodigoTipoCalc, "
    "SeqReciboIntermitente, Compet, BaseEvento, ReferEvento, ValorEvento, OrigemDado";

TnBlocosGravacao::TnBlocosGravacao(pl::TTipoCon tipoCon)
    : CalculoEvento("CALCULOEVENTO", kColunasCalculoEvento, tipoCon),
      EventoTipoAula("CALCULOPROF", ColunasEventoTipoAula(TnBlocoTipoAula::Normal), tipoCon),
      CalculoRateio("CALCULORATEIO", kColunasCalculoRateio, tipoCon),
      DiferencaCalculoEvento("CALCULOEVENTODIF", kColunasCalculoEventoDif, tipoCon),
      MemoriaCalculo("MEMORIACALCULO", kColunasMemoriaCalculo, tipoCon) {}

// Empties the queued rows of the five blocks; SeqMemoriaCalculo is not touched.
void TnBlocosGravacao::Limpar() {
  CalculoEvento.LimparValues();
  EventoTipoAula.LimparValues();
  CalculoRateio.LimparValues();
  DiferencaCalculoEvento.LimparValues();
  MemoriaCalculo.LimparValues();
}

namespace {

bool Um(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

bool Aberto(const pl::TnClientDataSet* ds) { return ds != nullptr && ds->Active() && !ds->IsEmpty(); }

int Inteiro(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsInteger();
}

// As with Inteiro, a missing column and a null both count as 0, which lets sums run over
// incomplete rows.
double Real(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
}

// 0 stands for no date; callers test for it to spot an open leave or an absent admission.
pl::TDateTime Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FindField(campo);
  return f == nullptr || f->IsNull() ? 0 : f->AsDateTime();
}

pl::Variant DataSQL(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// An event that was not calculated counts as 0, so it simply adds nothing to the CAGED amount.
double ValorEvento(TCalculoContainer& c, int codigo) {
  TDadosEvento* e = nullptr;
  return c.EncontrarEvento(codigo, e, false) && e != nullptr ? e->Valor : 0.0;
}

// A step of the recording the run has not given yet: it is never skipped
// silently.
template <class F>
const F& Passo(const F& f, const char* nome) {
  // Raises with the step's name when the run left it empty; otherwise the function is returned by
  // reference and called at once.
  if (!f) NaoDisponivel((std::string("TmoxOCalculo.") + nome).c_str());
  return f;
}

// The employee's admission in the period, or a transfer into the company
// on or after its start (location rows keyed on company and contract).
bool AdmitidoOuTransferido(const TCalculoContainer& c, pl::TDateTime dataAdm, bool& admitidoNoPeriodo) {
  // Both ends of the period count. The last test keeps out a missing admission date, which reads
  // as 0. The flag is set before any return, so a transferred employee comes back as true with the
  // flag false.
  admitidoNoPeriodo = dataAdm >= c.FDataInicial && dataAdm <= c.FDataFinal && dataAdm > 0;
  if (admitidoNoPeriodo) return true;
  pl::TnClientDataSet* local = c.FcurFuncLocal.get();
  if (!Aberto(local) ||
      !local->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr})))
    return false;
  // Relies on the employee's location rows lying together, since the first row of another contract
  // ends the walk.
  for (; !local->Eof(); local->Next()) {
    if (Inteiro(*local, "CODIGOEMPRESA") != c.FCodigoEmpresa ||
        Inteiro(*local, "CODIGOFUNCCONTR") != c.FCodigoFuncContr)
      break;
    if (Inteiro(*local, "TIPOTRANSF") == 1 && Data(*local, "DATATRANSF") >= c.FDataInicial) return true;
  }
  return false;
}

void GravarCaged(TCalculoContainer& c, const TnApoioGravacaoNormal& apoio) {
  pl::TnClientDataSet* func = c.FcurFuncionario.get();
  // With the employee cursor closed the date is 0, which rules out an admission but still lets a
  // transfer through.
  const pl::TDateTime dataAdm = Aberto(func) ? Data(*func, "DATAADM") : 0;
  bool admitido = false;
  if (!AdmitidoOuTransferido(c, dataAdm, admitido)) return;
  bool mensal = false;
  // Asked only for an admission in the period: the company must pay admissions by the month, and
  // the salary type must be 1, or 5 with schedule form 3.
  if (admitido && Aberto(c.FcurCfgEmpresaMox.get()) && Inteiro(*c.FcurCfgEmpresaMox, "PGTOADMMENS") == 1 &&
      Aberto(c.FcurFuncSalario.get())) {
    const int tipoSalario = Inteiro(*c.FcurFuncSalario, "TIPOSALARIO");
    mensal = tipoSalario == 1 || (tipoSalario == 5 && c.PegarFormaEscalaHorista() == 3);
  }
  const double valor = RemuneracaoCaged(ValorEvento(c, 13971), ValorEvento(c, 13970), dataAdm, c.FDataInicial,
                                        c.FDataFinal, admitido, mensal);
  Passo(apoio.InserirCaged, "InserirCaged")(c.FCodigoEmpresa, c.FCodigoFuncContr, pl::DateOf(c.FCompet), valor);
}

// The next acquisition period of a monthly calculation, when the current
// one ends and the employee has no open leave nor one of situation 13.
void GravarProximoPeriodoAquis(TCalculoContainer& c, const TnApoioGravacaoNormal& apoio, pl::TnDMConexao* con) {
  pl::TnClientDataSet* func = c.FcurFuncionario.get();
  if (!Aberto(func)) return;
  const pl::TDateTime fimAtual = Data(*func, "DATAFNPERAQUIS");
  if (fimAtual <= 0) return;
  if (pl::TnClientDataSet* afast = c.FcurAfastamento.get(); Aberto(afast)) {
    // Reads the whole cursor and skips other employees, so the order of the leave rows does not
    // matter here.
    for (afast->First(); !afast->Eof(); afast->Next()) {
      if (Inteiro(*afast, "CODIGOEMPRESA") != c.FCodigoEmpresa ||
          Inteiro(*afast, "CODIGOFUNCCONTR") != c.FCodigoFuncContr)
        continue;
      // A leave without an end date reads as 0 and counts as open; either case ends the method
      // with no new period.
      if (Data(*afast, "DATATERMINO") == 0 || Inteiro(*afast, "TIPOSIT") == 13) return;
    }
  }
  // A period ending on 31/03/2024 is followed by one from 01/04/2024 to 31/03/2025.
  const pl::TDateTime inicio = pl::DateOf(fimAtual) + 1;
  pl::TDateTime fim = pl::IncMonth(inicio, 12) - 1;
  const double dias =
      Passo(apoio.DiasAfastamento, "DiasAfastamento")(c.FCodigoEmpresa, c.FCodigoFuncContr, inicio, fim);
  // Leave days push the end forward by whole days: 10.6 days move 31/03/2025 to 10/04/2025. The
  // untruncated number goes to the limit date and into the row.
  fim += std::trunc(dias);
  // Needs the end already extended by the leave. A result of 0 is written as null.
  const pl::TDateTime limite = Passo(apoio.AtualizarDataLimPgto, "AtualizarDataLimPgto")(
      c.FCodigoEmpresa, c.FCodigoFuncContr, dias, inicio, fim);
  pl::ExecutarSQLDireto("PeriodoAquisIns",
                        pl::Variant({c.FCodigoEmpresa, c.FCodigoFuncContr, DataSQL(inicio), DataSQL(fim), 1, 0.0, 0.0,
                                     0, 0, 0, 0, dias, limite > 0 ? DataSQL(limite) : pl::Variant::Null(),
                                     apoio.CodigoUsuario, pl::Variant::FromDate(apoio.DataHora), 1}),
                        con);
}

// Origin of the IRRF rows of a calculation type; other types keep the
// origin an earlier recording left.
void DefinirOrigemIRRF(int tipo, int& origem) {
  // Type 21, for example, gives origin 1, while type 11 matches no branch and leaves the value
  // alone.
  if (tipo == 1 || tipo == 10 || (tipo >= 20 && tipo <= 23))
    origem = 1;
  else if (tipo >= 5 && tipo <= 7)
    origem = 2;
  else if (tipo == 8)
    origem = 3;
  else if (tipo == 12)
    origem = 14;
  else if (tipo == 15)
    origem = 13;
}

void GravarIRRFs(const TDadoIRRF& irrf, TnApoioGravacaoNormal& apoio) {
  // The step is demanded only when something is to be recorded, so a run without IRRF may leave it
  // empty.
  auto gravar = [&](bool inserir, double base, double valor, int tipoIRRF) {
    if (inserir) Passo(apoio.GravarIRRF, "GravarIRRF")(base, valor, tipoIRRF, apoio.OrigemIRRF);
  };
  gravar(irrf.AInsIRRFNorm, irrf.ABaseIRRFNormal, irrf.AValorIRRFNormal, 1);
  gravar(irrf.AInsIRRFFerias, irrf.ABaseIRRFFerias, irrf.AValorIRRFFerias, 2);
  // Shares kind 2 with the vacation row above, so one employee can produce two calls of that kind.
  gravar(irrf.AInsIRRFDif, irrf.ABaseIRRFDif, irrf.AValorIRRFDif, 2);
  gravar(irrf.AInsIRRF13, irrf.ABaseIRRF13, irrf.AValorIRRF13, 3);
  gravar(irrf.AInsIRRFLucro, irrf.ABaseIRRFLucro, irrf.AValorIRRFLucro, 4);
  gravar(irrf.AInsIRRFPLR, irrf.ABaseIRRFPLR, irrf.AValorIRRFPLR, 6);
}

// The payroll debit of the period row, per instalment when the period is
// paid in instalments. Agreement payrolls integrated elsewhere record none,
// unless a complementary one of a collective-agreement union.
void GravarDebito(TCalculoContainer& c, TDadoDebitoFolha& debito, TnApoioGravacaoNormal& apoio) {
  pl::TnClientDataSet* per = c.FcurPeriodoCalculo.get();
  if (!Aberto(per) ||
      !per->Locate("CODIGOEMPRESA;CODIGOPERCALCULO", pl::Variant({c.FCodigoEmpresa, c.FCodigoPerCalc})))
    return;
  const int tipo = c.FCodigoTipoCalc;
  const int integracao = Inteiro(*per, "TIPOINTEGRACAO");
  // Type 5 with integration 2 records nothing; type 7 with a union code above 0 goes on. A missing
  // integration reads as 0 and does not stop the debit.
  if (Um(tipo, {5, 6, 7}) && (integracao == 2 || integracao == 3) && !(tipo == 7 && c.FCodigoSindDissidioEmp > 0))
    return;
  debito.TipoMovimento = static_cast<std::int16_t>(Passo(apoio.PegarTipoMovimento, "PegarTipoMovimento")(tipo));
  debito.DataPgto = c.FDataPgto;
  const pl::TField* parcelado = per->FindField("POSSUIPARCELAMENTO");
  // The column is compared as text: a null, a missing column or anything but "1" takes the
  // single-debit path.
  if (parcelado != nullptr && !parcelado->IsNull() && parcelado->AsString() == "1")
    Passo(apoio.GravarDebitoFolhaParcelamento, "GravarDebitoFolhaParcelamento")(debito);
  else
    Passo(apoio.GravarDebitoFolha, "GravarDebitoFolha")(debito);
}

// The tax rows: one per tax record of the employee, or the summary record.
// The pass with processes numbers its rows after those of the pass without
// (as many as there are records), so the two never share a key.
void GravarImpostos(TCalculoContainer& c, TDadosImpostoCalculo* resumo, TnApoioGravacaoNormal& apoio) {
  // With three tax records the pass without processes uses numbers 1 to 3 and the one with
  // processes 4 to 6; with the summary record they are 1 and 2.
  const int registros = resumo == nullptr ? static_cast<int>(c.FDadosImpostoCalculo.size()) : 1;
  const int soma = c.FCalculoComProcessos ? registros : 0;
  if (resumo == nullptr) {
    for (std::size_t i = 0; i < c.FDadosImpostoCalculo.size(); ++i)
      Passo(apoio.GravarImpostoCalculo, "GravarImpostoCalculo")(*c.FDadosImpostoCalculo[i],
                                                                static_cast<int>(i) + 1 + soma);
  } else {
    Passo(apoio.GravarImpostoCalculo, "GravarImpostoCalculo")(*resumo, 1 + soma);
  }
}

}  // namespace

namespace {

// The index "anterior" starts with the fields of "indice" (names compared
// ignoring case).
bool ComecaComIndice(const std::string& anterior, std::string_view indice) {
  // "A;B;C" starts with "a;b", but "A;BC" does not: the character after the prefix must be the
  // separator, or half a field name would pass for a whole one.
  if (anterior.size() < indice.size()) return false;
  if (anterior.size() > indice.size() && anterior[indice.size()] != ';') return false;
  auto maiuscula = [](char x) { return x >= 'a' && x <= 'z' ? static_cast<char>(x - ('a' - 'A')) : x; };
  for (std::size_t i = 0; i < indice.size(); ++i)
    if (maiuscula(anterior[i]) != maiuscula(indice[i])) return false;
  return true;
}

// The rows of the event's walk (from its key while company, contract and
// event stay) hold no two consecutive rows with the same company, contract,
// structure and event; texts compared trimmed and ignoring case, so that
// rows the index could tell apart are never taken for distinct.
bool SemChaveRepetida(TCalculoContainer& c, pl::TnClientDataSet& ds, const TDadosEvento& evento) {
  // No row for the key means nothing to walk, hence nothing repeated. The cursor is moved, so the
  // caller has to search the key again.
  if (!ds.FindKey({c.FCodigoEmpresa, c.FCodigoFuncContr, evento.CodigoEstrut, evento.CodigoEvento})) return true;
  std::string estrutAnterior;
  bool primeira = true;
  for (; !ds.Eof(); ds.Next()) {
    if (Inteiro(ds, "CodigoEmpresa") != c.FCodigoEmpresa || Inteiro(ds, "CodigoFuncContr") != c.FCodigoFuncContr ||
        Inteiro(ds, "CodigoEvento") != evento.CodigoEvento)
      break;
    const pl::TField* f = ds.FindField("CodigoEstrut");
    std::string estrut = pl::Trim(f == nullptr ? std::string() : f->AsString());
    // Comparing neighbours is enough because the index in use begins with these fields and keeps
    // equal keys side by side.
    if (!primeira && pl::SameText(estrut, estrutAnterior)) return false;
    estrutAnterior = std::move(estrut);
    primeira = false;
  }
  return true;
}

}  // namespace

// Replaces the event's value and reference with the sums of its variable-event rows up to the
// run's competence. With the cursor closed, or with no row for the key, the event stays as it was.
void ReconstruirEventoVariavel(TCalculoContainer& c, TDadosEvento& evento) {
  pl::TnClientDataSet* ds = c.curEventoVariavel.get();
  if (!Aberto(ds) || ds->FindField("CodigoEstrut") == nullptr) return;
  const std::string anterior = ds->GetIndexFieldNames();
  const char* indice = "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;CodigoEvento";
  auto reconstruir = [&] {
    if (!ds->FindKey({c.FCodigoEmpresa, c.FCodigoFuncContr, evento.CodigoEstrut, evento.CodigoEvento})) return;
    // Cleared only after the key is found; clearing earlier would wipe the amounts of an event
    // without rows.
    evento.Valor = 0;
    evento.Referencia = 0;
    for (; !ds->Eof(); ds->Next()) {
      if (Inteiro(*ds, "CodigoEmpresa") != c.FCodigoEmpresa || Inteiro(*ds, "CodigoFuncContr") != c.FCodigoFuncContr ||
          Inteiro(*ds, "CodigoEvento") != evento.CodigoEvento)
        break;
      // Later competences are skipped without ending the walk: rows of 100 and 50 up to the run's
      // month and 30 after it give 150.
      if (Data(*ds, "Compet") > c.FCompet) continue;
      evento.Referencia += Real(*ds, "ReferEvento");
      evento.Valor += Real(*ds, "ValorEvento");
      // Gravar is only ever switched on here; when the running total does not rise above 0, the
      // flag keeps its earlier state.
      if (evento.Valor > 0) evento.Gravar = true;
    }
  };
  // The loader's index (these fields and more after them) walks the same
  // rows in the same order when no two rows of the walk share the four
  // fields: it serves as it stands. Switching the index there and back
  // re-sorted the cursor, which holds every employee's rows, twice per
  // event, and the recording grew with the square of the payroll.
  if (anterior != indice && !ds->IsRanged() && ComecaComIndice(anterior, indice) &&
      SemChaveRepetida(c, *ds, evento)) {
    reconstruir();
    return;
  }
  if (anterior != indice) ds->SetIndexFieldNames(indice);
  reconstruir();
  // Gives the shared cursor back with the order its other users expect; there is nothing to
  // restore when it had no index.
  if (anterior != indice && !anterior.empty()) ds->SetIndexFieldNames(anterior);
}

// Brings the pay of an admission month up to 30 days. Admitted on the 11th of a 30-day period, 10
// days came before and 20 remain, so 2000 becomes 2000 / 20 * 30 = 3000. Without an admission in
// the period the value passes unchanged.
double RemuneracaoCaged(double valor13971, double valor13970, pl::TDateTime dataAdm, pl::TDateTime dataInicial,
                        pl::TDateTime dataFinal, bool admitidoNoPeriodo, bool pagamentoAdmissaoMensal) {
  double valor = valor13971;
  const double diasAntes = std::trunc(dataAdm - dataInicial);
  if (admitidoNoPeriodo && pl::DateOf(dataAdm) != pl::DateOf(dataInicial)) {
    const double dias = std::trunc(dataFinal - dataInicial) - diasAntes + 1;
    valor = dias != 0 ? valor13971 / dias * 30 : 0;
  }
  // Replaces the result above, counting on a fixed 30 days: in a 31-day period with admission on
  // the 11th, 2100 gives 3000 above (21 days) and 3150 here (20 days). Admission on the 31st
  // leaves 0 days, and the test avoids the division.
  if (admitidoNoPeriodo && pagamentoAdmissaoMensal) {
    const double dias = 30 - diasAntes;
    valor = dias != 0 ? valor13971 / dias * 30 : 0;
  }
  // The value of event 13970 is added after the projection, so it is not scaled to 30 days.
  return pl::RoundValor(valor + valor13970, 2);
}

namespace {
constexpr const char* kRotuloEventos = "Inserção dados eventos: \r\n";
}  // namespace

void GravarNormal(TCalculoContainer& c, TnIntegrando integrando, TnBlocosGravacao& blocos,
                  TnApoioGravacaoNormal& apoio, pl::TnDMConexao* con) {
  const int tipo = c.FCodigoTipoCalc;
  apoio.FuncFolhaComplEstouroTroco = false;
  // Decides where taxes are worked out: from the events when there are no parts, from the parts
  // otherwise, so that no amount is taxed twice.
  const bool temRateio = !c.FRateioCalculado.empty();

  // The answers are stored in the container, and the second question is asked only if the first
  // left recording on. Type 7 can go through both.
  if (tipo == 7 && c.FCodigoSindDissidioEmp > 0)
    c.FGravarEv = !Passo(apoio.ExisteApenasTrocoEEstouro, "ExisteApenasTrocoEEstouro")();
  if (c.FGravarEv && Um(tipo, {5, 6, 7, 8, 20}))
    c.FGravarEv = Passo(apoio.ExisteEventoQueFormaBasESomenteTemEventoTotalizador,
                        "ExisteEventoQueFormaBasESomenteTemEventoTotalizador")();

  // This branch returns before the try block, so its failures carry no label, and nothing is
  // queued in the blocks.
  if (!c.FGravarEv) {
    // Nothing calculated to record: a monthly employee with a vacation right
    // still gets the period row and the histories.
    if (tipo == 1 && Aberto(c.FcurTipoContrato.get()) && Inteiro(*c.FcurTipoContrato, "CODIGODIRFERIAS") != 0) {
      Passo(apoio.GravarFuncPerCalculo, "GravarFuncPerCalculo")(integrando);
      Passo(apoio.GravarHistoricoDeCalculo, "GravarHistoricoDeCalculo")();
      Passo(apoio.GravarHistEventoFixos, "GravarHistEventoFixos")();
      Passo(apoio.AlterarFormaEnvioeSocialCalculo, "AlterarFormaEnvioeSocialCalculo")();
      Passo(apoio.AtualizarHistoricoCalculoIntermitente, "AtualizarHistoricoCalculoIntermitente")();
    }
    Passo(apoio.LimpaListaEventoRateio, "LimpaListaEventoRateio")();
    return;
  }

  TnGRCSGravacao grcs{};
  // Each of the five slots gets its type from this list, in this order, and the same union code.
  // AcumularGRCS receives the whole set, so it must be ready before the events are walked.
  const int tipos[5] = {1, 4, 3, 2, 5};
  const int sindicato = Aberto(c.FcurFuncionario.get()) ? Inteiro(*c.FcurFuncionario, "CODIGOSIND") : 0;
  for (int i = 0; i < 5; ++i) {
    grcs[i].CodigoSind = static_cast<std::int16_t>(sindicato);
    grcs[i].TipoGRCS = tipos[i];
  }
  TDadoIRRF irrf{};
  TDadoDebitoFolha debito{};
  // The map outlives the call; without clearing, the instalments of one employee would be carried
  // into the next.
  if (apoio.DicValorParcelamento != nullptr) apoio.DicValorParcelamento->clear();
  const bool comProcessos = c.FCalculoComProcessos;

  try {
    // The employee's rows go to the server together at the end (one round
    // trip on PostgreSQL); a failing one raises here, inside this block, or,
    // waiting for the run's group of employees, with this block's label.
    pl::TRotuloGravacao rotulo(con != nullptr ? con : pl::nDMConexao(), kRotuloEventos);
    // Created after the label and therefore destroyed first, which keeps the label in force for
    // rows sent at the end of the scope.
    pl::TAdiamentoGravacao adiamento(con != nullptr ? con : pl::nDMConexao());
    if (c.FCalculoComplementar && (tipo == 1 || tipo == 60))
      Passo(apoio.AtualizarFuncPerCalculoImp, "AtualizarFuncPerCalculoImp")();
    Passo(apoio.GravarFuncPerCalculo, "GravarFuncPerCalculo")(integrando);
    // Type 5 leaves no histories, and further down it also skips the alimony, health plan, IRRF,
    // debit, GRCS and CAGED steps.
    if (tipo != 5) {
      Passo(apoio.GravarHistoricoDeCalculo, "GravarHistoricoDeCalculo")();
      Passo(apoio.GravarHistEventoFixos, "GravarHistEventoFixos")();
      Passo(apoio.AtualizarHistoricoCalculoIntermitente, "AtualizarHistoricoCalculoIntermitente")();
      Passo(apoio.AlterarFormaEnvioeSocialCalculo, "AlterarFormaEnvioeSocialCalculo")();
    }

    // Gathers the taxes of all events when there are neither parts nor class types; it is handed
    // to GravarImpostos after the walk and released right after that.
    auto resumo = std::make_unique<TDadosImpostoCalculo>(0, 0, 0);
    Passo(apoio.CarregarValorEvento, "CarregarValorEvento")();
    // This step may be empty: the container's own answer is used then, where Passo would raise.
    auto porteEmpresa = [&] { return apoio.PorteEmpresa ? apoio.PorteEmpresa() : c.GetPorteEmpresa(); };
    const bool porte = porteEmpresa() == 2;

    for (auto& ptr : c.FEventoCalculado) {
      TDadosEvento& ev = *ptr;
      // Adjustment and rebuilding change the event in place and come first, so that the taxes, the
      // row and the totals below all use the final amounts.
      AjustarEventoAntesGravar(ev);
      if (Um(ev.CodigoEvento, {5041, 5042, 5043})) ReconstruirEventoVariavel(c, ev);

      if (!temRateio) {
        if (c.FUtilCalcProfNovo) {
          for (const auto& contrato : c.FContratosTipoAula) {
            const int tipoAula = contrato.first;
            TEventoTipoAula* parte = nullptr;
            // Class types in which the event has no share are passed over. For the rest, the
            // event's flags are copied to the share before it is taxed.
            if (!c.EncontrarEventoTipoAula(ev.CodigoEvento, tipoAula, parte, false) || parte == nullptr) continue;
            parte->Gravar = ev.Gravar;
            parte->GravarEvento = ev.GravarEvento;
            TDadosImpostoCalculo& imp = Passo(apoio.EncontrarImpostoCalc, "EncontrarImpostoCalc")(0, 0, tipoAula);
            Passo(apoio.CalcularImpostoCalculo, "CalcularImpostoCalculo")(imp, *parte, integrando, porte);
          }
        } else {
          Passo(apoio.CalcularImpostoCalculo, "CalcularImpostoCalculo")(*resumo, ev, integrando, porte);
        }
      }

      // The pass without processes stops at the taxes: nothing is queued or accumulated for it.
      if (comProcessos && ev.Gravar && ev.GravarEvento) {
        GravarEventoTipoAula(c, blocos.EventoTipoAula, ev.CodigoEvento, con);
        GravarMemoriaCalculo(c, blocos.MemoriaCalculo, ev.CodigoEvento, 0, con, &blocos.SeqMemoriaCalculo);
        // The test for a termination integration comes last, so that step is called, and required,
        // only when the other conditions hold.
        if (temRateio && Um(tipo, {5, 6, 7, 15, 61}) && ev.Valor > 0 && integrando == tiNenhum &&
            !Passo(apoio.EhIntegracaoRescisao, "EhIntegracaoRescisao")())
          Passo(apoio.RatearAntesGravar, "RatearAntesGravar")(ev);
        // The PIS steps run before InserirEvento, each on the same event record.
        Passo(apoio.AcumularEventoPis, "AcumularEventoPis")(ev);
        Passo(apoio.CorrigirEventoPis, "CorrigirEventoPis")(ev);
        Passo(apoio.InserirEvento, "InserirEvento")(ev);
        // Type 8 accumulates no GRCS and leaves the health plan flag alone; only the alimony flag
        // is followed there.
        if (tipo != 8) {
          if (Um(ev.CodigoProced, {38, 50, 51, 52, 53, 72})) {
            Passo(apoio.AcumularGRCS, "AcumularGRCS")(ev, grcs);
          } else if (integrando == tiNenhum) {
            // A later event of the same procedure overrides an earlier one. During an integration
            // these flags are left as they were.
            if (ev.CodigoProced == 55) apoio.InsPensaoJud = ev.Valor != 0;
            if (ev.CodigoProced == 68) apoio.InsPlanoSaude = ev.Valor != 0;
          }
        } else if (integrando == tiNenhum && ev.CodigoProced == 55) {
          apoio.InsPensaoJud = ev.Valor != 0;
        }
        if (integrando == tiNenhum && ev.CodigoProced == 81) Passo(apoio.AcumularIRRF, "AcumularIRRF")(ev, irrf);
        Passo(apoio.AcumularDebitoFolha, "AcumularDebitoFolha")(ev, debito);
      }
      // Both steps run for each event in both passes, recorded or not.
      Passo(apoio.AtualizarContrSind, "AtualizarContrSind")(ev);
      Passo(apoio.AtualizarParcelaVale, "AtualizarParcelaVale")(ev);
    }
    c.AvisosDosEventosConfiguracoesInvalidas();

    if (comProcessos) {
      InserirEventoDiferenca(c, blocos.DiferencaCalculoEvento, con);
      // An empty map stands in when the run supplied none.
      GravarFuncPerCalculoPgto(
          c, apoio.DicValorParcelamento != nullptr ? *apoio.DicValorParcelamento : std::map<int, double>{}, con);
      GravarBlocoCommandInsert(blocos.EventoTipoAula, con);
      GravarBlocoCommandInsert(blocos.CalculoEvento, con);
      GravarBlocoCommandInsert(blocos.MemoriaCalculo, con);
    } else {
      // The rows are dropped here so that they do not reach the next pass or the next employee.
      blocos.CalculoEvento.LimparValues();
      blocos.MemoriaCalculo.LimparValues();
      blocos.EventoTipoAula.LimparValues();
    }

    Passo(apoio.GravarFeriasEvDcto, "GravarFeriasEvDcto")(integrando);
    // A null summary makes GravarImpostos walk the container's tax records, which the class types
    // filled; otherwise the one summary row is written. With parts, this waits until they have
    // been taxed.
    if (!temRateio && tipo != 8) GravarImpostos(c, c.FUtilCalcProfNovo ? nullptr : resumo.get(), apoio);
    resumo.reset();

    if (comProcessos && tipo != 5) {
      if (integrando == tiNenhum) {
        Passo(apoio.GravarPensaoJud, "GravarPensaoJud")(apoio.InsPensaoJud);
        Passo(apoio.GravarPlanoSaude, "GravarPlanoSaude")(!apoio.InsPlanoSaude);
        // Has to come before GravarIRRFs, which reads the origin from the support record.
        DefinirOrigemIRRF(tipo, apoio.OrigemIRRF);
        GravarIRRFs(irrf, apoio);
        GravarDebito(c, debito, apoio);
      }
      // Outside the integration test, so GRCS rows are written for integrated calculations too,
      // unlike the steps above and below.
      Passo(apoio.GravarGRCS, "GravarGRCS")(grcs);
      if (integrando == tiNenhum) {
        GravarCaged(c, apoio);
        if (tipo == 1) GravarProximoPeriodoAquis(c, apoio, con);
      }
    }

    if (temRateio) {
      Passo(apoio.CarregarValorRateio, "CarregarValorRateio")();
      int seq = 0, eventoAnterior = 0;
      for (auto& ptr : c.FRateioCalculado) {
        TDadosRateio& parte = *ptr;
        // Negative parts of these three events are zeroed before the tax step, so they neither
        // record nor lower a base.
        if (Um(parte.CodigoEvento, {5041, 5042, 5043}) && parte.Valor < 0) {
          parte.Valor = 0;
          parte.Gravar = false;
        }
        // Codes from 12000 up lose their row, yet the part still reaches the tax calculation
        // below.
        if (parte.CodigoEvento >= 12000) parte.Gravar = false;
        seq = ProximaSeqRateio(seq, eventoAnterior, parte.CodigoEvento);
        if (parte.GetGravar() && parte.GetGravarEvento()) {
          Passo(apoio.InserirRateio, "InserirRateio")(seq, parte);
          // Moves on only with a recorded part, so the next number is worked out against the last
          // event that got a row.
          eventoAnterior = parte.CodigoEvento;
        }
        bool porteOutra = false;
        pl::TnClientDataSet* outra = c.FcurOutraEmpEmp.get();
        // The size comes from the other company only when the part has one and its row shows a
        // nonzero POSSUIGPS; otherwise it is the employer's, with a longer list of accepted sizes.
        if (Aberto(outra) && parte.CodigoOutEmp > 0 &&
            outra->Locate("CODIGOEMPRESA;CODIGOOUTEMP", pl::Variant({c.FCodigoEmpresa, parte.CodigoOutEmp})) &&
            Inteiro(*outra, "POSSUIGPS") != 0) {
          porteOutra = Um(Inteiro(*outra, "PORTEEMP"), {2, 4});
        } else {
          porteOutra = Um(porteEmpresa(), {2, 4, 6, 7});
        }
        // The tax record is looked up by centre, other company and class type, so these three
        // decide how the parts' taxes are split into rows.
        TDadosImpostoCalculo& imp = Passo(apoio.EncontrarImpostoCalc, "EncontrarImpostoCalc")(
            parte.CodigoCentroCusto, parte.CodigoOutEmp, parte.CodigoProfTipoAula);
        Passo(apoio.CalcularImpostoCalculo, "CalcularImpostoCalculo")(imp, parte, integrando, porteOutra);
      }
      if (comProcessos)
        GravarBlocoCommandInsert(blocos.CalculoRateio, con);
      else
        blocos.CalculoRateio.LimparValues();
      // Every record found by the loop above becomes a row, which is why this comes after it.
      if (tipo != 8) GravarImpostos(c, nullptr, apoio);
    }

    Passo(apoio.CorrigirINDMVeSocial, "CorrigirINDMVeSocial")();
    // Kept inside the try block so that an error from the waiting rows also clears the blocks and
    // gets the label.
    adiamento.Concluir();
  } catch (const std::exception& e) {
    blocos.Limpar();
    throw pl::Exception(std::string(kRotuloEventos) + e.what());
  }
}

void InserirEventoDiferenca(TCalculoContainer& c, pl::TCommandInsert& bloco, pl::TnDMConexao* con) {
  // Positions in the order of kColunasCalculoEventoDif; cTotal, the last name, is therefore the
  // number of columns and sizes the row.
  enum Col {
    cEmpresa, cFunc, cSeq, cPerCalculo, cDataInicial, cDataInicialFerias, cSeqReciboFerias, cComplementar,
    cEvento, cEventoBase, cProfTipoAula, cConvocacao, cTipoCalc, cSeqReciboIntermitente, cCompet, cBase,
    cRefer, cValor, cOrigem, cTotal
  };
  const int tipo = c.FCodigoTipoCalc;
  try {
    for (const auto& dif : c.FEventoCalculadoDif) {
      if (!dif->GravarEvento) continue;
      // The recorded event: two masters stand for the structures of the
      // agreement differences, any other names the event itself.
      int codigo = 0;
      if (dif->CodigoEventoMaster == 13980 || dif->CodigoEventoMaster == 13976) {
        pl::TnClientDataSet* estrut = c.FCloneCurEventoEstrut.get();
        const char* estrutura = dif->CodigoEventoMaster == 13980 ? "03.01.51.02" : "03.02.51.02";
        if (Aberto(estrut) && estrut->Locate("CODIGOESTRUT", pl::Variant(estrutura)))
          codigo = Inteiro(*estrut, "CODIGOEVENTO");
      } else {
        pl::TnClientDataSet* ev = c.FCloneCurEvento.get();
        if (Aberto(ev) && ev->Locate("CODIGOEVENTO", pl::Variant(dif->CodigoEventoMaster))) codigo = dif->CodigoEventoMaster;
      }
      // A master that cannot be resolved drops the difference without an error.
      if (codigo == 0) continue;

      // Starts with nulls in all columns, so those belonging to other calculation types, and the
      // origin, need no handling below.
      std::vector<pl::Variant> linha(cTotal, pl::Variant::Null());
      linha[cEmpresa] = c.FCodigoEmpresa;
      linha[cFunc] = c.FCodigoFuncContr;
      // Drawn after the event is resolved, so skipped differences use up no number.
      linha[cSeq] = static_cast<long long>(pl::PegarProximaSequence("GEN_SEQCALCULOEVENTODIF", 1, con));
      // Each calculation type fills its own key columns: vacation dates and receipt, the
      // termination's complementary mark, the intermittent receipt, or the period code for the
      // rest. The cursor or map read in a branch must stand on the receipt being recorded.
      if (tipo == tncfFerias || tipo == tncfFeriasColet) {
        const pl::TnClientDataSet& rf = *c.curReciboFerias;
        linha[cDataInicial] = DataSQL(rf.FieldByName("DataInicial")->AsDateTime());
        linha[cDataInicialFerias] = DataSQL(rf.FieldByName("DataInicialFerias")->AsDateTime());
        linha[cSeqReciboFerias] = c.FSeqReciboFerias;
      } else if (tipo == tncfRescisao || tipo == tncfRescisaoCompl) {
        linha[cComplementar] = static_cast<int>(c.FRescisaoComplementar);
      } else if (tipo >= tncfIntermitenteMensal && tipo <= tncfIntermitenteAdiant) {
        linha[cConvocacao] = MapReciboIntermitente->CodigoConvocacao->AsInteger();
        linha[cCompet] = DataSQL(MapReciboIntermitente->Compet->AsDateTime());
        linha[cTipoCalc] = MapReciboIntermitente->CodigoTipoCalc->AsInteger();
        linha[cSeqReciboIntermitente] = MapReciboIntermitente->SeqReciboIntermitente->AsInteger();
      } else {
        linha[cPerCalculo] = c.FCodigoPerCalc;
      }
      if (c.FUtilCalcProf && dif->CodigoProfTipoAula > 0) linha[cProfTipoAula] = dif->CodigoProfTipoAula;
      linha[cEvento] = codigo;
      // Keeps the code of the event the difference came from, next to the resolved one under which
      // it is recorded.
      linha[cEventoBase] = dif->CodigoEvento;
      linha[cBase] = pl::RoundValor(dif->Base, 9);
      linha[cRefer] = pl::RoundValor(dif->Referencia, 2);
      linha[cValor] = pl::RoundValor(dif->Valor, 2);
      bloco.AddValues(linha);
    }
  } catch (...) {
    // A half-built set of rows must not stay queued. The error goes on unchanged, and the calling
    // recording adds its label.
    bloco.LimparValues();
    throw;
  }
  // The block is sent here, so callers do not send it again.
  GravarBlocoCommandInsert(bloco, con);
}
