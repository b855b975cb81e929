// What the employee was already paid: the events recorded by earlier
// calculations, filtered against the calculation being run, the teacher
// class hours of those calculations, and the payroll, vacation and
// termination events of the employee's other contracts.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Entre(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (v == x) return true;
  return false;
}

std::string Data(pl::TDateTime d) { return pl::DataParaSQL(pl::DateOf(d)); }

bool EhPostgreSQL() {
  const pl::TnDMConexao* con = pl::nDMConexao();
  return con != nullptr && con->PegarTipoCon() == pl::TTipoCon::PostgreSQL;
}

// Columns of the event cursor the filtering reads.
constexpr int kEventoEstrut = 3;
constexpr int kEventoTipo = 5;
constexpr int kEventoIncidEsocialCP = 46;

// Columns of the period cursor.
enum ColunaPeriodo : int {
  cpTipoCalc = 2,
  cpCompet = 3,
  cpDataInicialFolha = 4,
  cpDataFinalFolha = 5,
  cpPerCalcCompl = 6,
  cpSindDissidio = 14,
};

// Transfer calculations between companies are read only by vacation and
// termination calculations and by provisions.
bool ConsideraTransfEmpresa(const TCalculoContainer& c) {
  return Entre(c.FCodigoTipoCalc, {50, 52, 60, 61}) || c.FCalculandoProvisao;
}

// Calculations of later periods are left out of tax filters and
// simulations, except for intermittent, vacation and termination runs.
bool LimitaPosteriores(const TCalculoContainer& c) {
  return (c.FOpcoesFiltroImpostos > 0 || Entre(c.FSimulado, {1, 2, 3, 4, 5})) &&
         !Entre(c.FCodigoTipoCalc, {40, 41, 42, 50, 52, 60, 61});
}

// Restores the period cursor's position on the way out.
struct TPosicaoPeriodo {
  pl::TnClientDataSet* ds;
  explicit TPosicaoPeriodo(pl::TnClientDataSet* d) : ds(d) {
    if (ds) ds->SetSavePoint();
  }
  ~TPosicaoPeriodo() {
    if (ds) ds->RestoreSavePoint();
  }
};

void CriarCalculoEvento(pl::TnClientDataSet& ds) {
  ds.AddField("CodigoEstrut", pl::ftString, 20);
  ds.AddField("CodigoEvento", pl::ftSmallint);
  ds.AddField("Compet", pl::ftDate);
  ds.AddField("CodigoPerCalculo", pl::ftSmallint);
  ds.AddField("BaseEvento", pl::ftFloat);
  ds.AddField("ReferEvento", pl::ftFloat);
  ds.AddField("ValorEvento", pl::ftFloat);
  ds.AddField("CodigoTipoCalc", pl::ftSmallint);
  ds.AddField("DataPgto", pl::ftDate);
  ds.AddField("DataInicialFolha", pl::ftDate);
  ds.AddField("DataFinalFolha", pl::ftDate);
  ds.AddField("CodigoPerCalcCompl", pl::ftSmallint);
  ds.AddField("CodigoEmpresaImp", pl::ftSmallint);
  ds.AddField("CodigoPerCalcImp", pl::ftSmallint);
  ds.AddField("SeqCalculo", pl::ftLargeint);
  ds.AddField("TipoEvento", pl::ftSmallint);
  ds.AddField("TipoDctoCompl", pl::ftSmallint);
  ds.AddField("CodigoSindDissidioEmp", pl::ftSmallint);
  ds.AddField("IncidEsocialCP", pl::ftSmallint);
  ds.CreateDataSet();
  ds.SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
  ds.SetnLogChanges(false);
  ds.DisableControls();
}

void CriarCalculoEventoOutro(pl::TnClientDataSet& ds) {
  ds.AddField("CodigoEmpresa", pl::ftSmallint);
  ds.AddField("CodigoFuncContr", pl::ftInteger);
  ds.AddField("CodigoEstrut", pl::ftString, 20);
  ds.AddField("SeqCalculo", pl::ftLargeint);
  ds.AddField("BaseEvento", pl::ftFloat);
  ds.AddField("ValorEvento", pl::ftFloat);
  ds.AddField("Compet", pl::ftDate);
  ds.AddField("DataPgto", pl::ftDate);
  ds.AddField("DataInicialFolha", pl::ftDate);
  ds.AddField("CodigoEvento", pl::ftInteger);
  ds.AddField("CodigoTipoCalc", pl::ftSmallint);
  ds.CreateDataSet();
  ds.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;CodigoEstrut;SeqCalculo");
  ds.SetnLogChanges(false);
  ds.DisableControls();
}

std::unique_ptr<pl::TnClientDataSet> Clone(pl::TnClientDataSet& origem, const char* indice) {
  auto clone = pl::CloneCDS(origem, true);
  if (clone->GetIndexFieldNames() != indice) clone->SetIndexFieldNames(indice);
  return clone;
}

// The clones of the earlier results last made, and the dataset they view.
struct TClonesCalculoEvento {
  const pl::TnClientDataSet* origem = nullptr;
  const pl::TnClientDataSet* clones[3] = {nullptr, nullptr, nullptr};
};
TClonesCalculoEvento clonesFeitos;

// A clone made here of `origem`, untouched since: still its view with the
// index asked, no range nor filter, no row being edited.
bool CloneIntacto(const std::unique_ptr<pl::TnClientDataSet>& clone, const pl::TnClientDataSet* feito,
                  const pl::TnClientDataSet& origem, const char* indice) {
  return clone && clone.get() == feito && clone->Active() && clone->State() == pl::TDataSetState::dsBrowse &&
         clone->GetIndexFieldNames() == indice && !clone->IsRanged() && !clone->Filtered() &&
         clone->GetFilter().empty() && clone->FieldCount() == origem.FieldCount() &&
         clone->RecordCount() == origem.RecordCount();
}

// The three clones of the employee's earlier results, each with its index.
// With no earlier rows the last employee's serve as they are (views of the
// same emptied rows, sorted the same): three new ones would be alike.
void ClonarCalculoEvento(TCalculoContainer& c, pl::TnClientDataSet& destino) {
  std::unique_ptr<pl::TnClientDataSet>* alvos[3] = {&c.curCalculoEventoSeq, &c.curCalculoEventoTipoCalc,
                                                    &c.clonecurCalculoEventoCompet};
  static const char* const indices[3] = {"CodigoEvento;DataPgto;SeqCalculo",
                                         "CodigoTipoCalc;CodigoEvento;CodigoPerCalcCompl", "CodigoEvento;Compet"};
  bool servem = destino.IsEmpty() && clonesFeitos.origem == &destino;
  for (int i = 0; servem && i < 3; ++i)
    servem = CloneIntacto(*alvos[i], clonesFeitos.clones[i], destino, indices[i]);
  if (servem) {
    for (auto* alvo : alvos) (*alvo)->First();
    return;
  }
  clonesFeitos = {};
  for (int i = 0; i < 3; ++i) {
    *alvos[i] = Clone(destino, indices[i]);
    clonesFeitos.clones[i] = alvos[i]->get();
  }
  clonesFeitos.origem = &destino;
}

// Date condition of the other contracts' results: paid in the payment month
// or of the competence (alias PC).
const char* const kPagoNoMesOuCompet =
    " and (({EXTRACT(YEAR, PC.DataPgto)} = :AnoPgto and {EXTRACT(MONTH, PC.DataPgto)} = :MesPgto) "
    "or PC.Compet = :Compet) ";

// A contract of `:Pendentes` (";company:contract;" each) named by the
// columns `empresa` and `contrato`.
std::string Pendente(const std::string& empresa, const std::string& contrato) {
  return "position(';' || cast(" + empresa + " as varchar(6)) || ':' || cast(" + contrato +
         " as varchar(11)) || ';' in cast(:Pendentes as varchar(2000))) > 0";
}

// The other contracts' results of the run's own period (of its company, or
// of the run's kind and competence in another) where the run calculates
// them after the employee: replaced at their turn, they are not read.
const std::string kForaDosPendentes =
    " and not (" + Pendente("O.CodigoEmpresa", "O.CodigoFuncContr") +
    " and ((PC.CodigoEmpresa = :CodigoEmpresa and PC.CodigoPerCalculo = :CodigoPerCalculo) or "
    "(PC.CodigoEmpresa <> :CodigoEmpresa and PC.CodigoTipoCalc = :CodigoTipoCalc and PC.Compet = :Compet))) ";

pl::TParams& Lista(TCalculoParametros& p, std::string_view nome,
                   std::initializer_list<std::pair<const char*, pl::TFieldType>> itens) {
  pl::TParams& l = p.Lista(nome);
  if (l.Count() == 0)
    for (const auto& [item, tipo] : itens) l.Add(item, tipo);
  return l;
}

std::string CpfDoFuncionario() {
  if (MapFuncionario == nullptr || !MapFuncionario->CPFFunc.Bound()) return {};
  return MapFuncionario->CPFFunc->AsString();
}

// The text of the employee's recorded events. The employee's values are
// parameters; the rest depends only on the run, so one text (and one prepared
// statement) serves every employee of it.
std::string TextoCalculoEvento(const TCalculoContainer& c, bool pg, bool bloco = false) {
  const int tipo = c.FCodigoTipoCalc;
  // 3. The recorded events: of the last earlier calculation, and of every
  // calculation from the lower competence on.
  const std::string nBase = pg ? "numeric(27,9)" : "numeric(18,9)";
  const std::string nRefer = pg ? "numeric(20,2)" : "numeric(16,2)";
  const std::string nValor = pg ? "numeric(16,2)" : "numeric(14,2)";
  const std::string semTransf = ConsideraTransfEmpresa(c) ? "" : " and PC.CodigoTipoCalc <> 80 ";
  auto linhas = [&](const std::string& tabela, const std::string& evento) {
    return "select F.CODIGOEMPRESA, F.CODIGOPERCALCULO, F.DataPgtoFolha DataPgto, F.CodigoEmpresaImp, "
           "F.CodigoPerCalcImp, F.SeqCalculo, " +
           evento + " CodigoEvento, cast(A.BaseEvento as " + nBase + ") BaseEvento, cast(A.ReferEvento as " + nRefer +
           ") ReferEvento, cast(A.ValorEvento as " + nValor + ") ValorEvento, PC.TipoDctoCompl" +
           (bloco ? ", F.CodigoFuncContr ContratoBloco, PC.Compet CompetBloco " : " ") +
           "from FUNCPERCALCULO F join PERIODOCALCULO PC on PC.CodigoEmpresa = F.CodigoEmpresa "
           "and PC.CodigoPerCalculo = F.CodigoPerCalculo join " +
           tabela +
           " A on A.CodigoEmpresa = F.CodigoEmpresa and A.CodigoPerCalculo = F.CodigoPerCalculo "
           "and A.CodigoFuncContr = F.CodigoFuncContr " +
           (bloco ? "where F.CodigoEmpresa = :CodigoEmpresa and F.CodigoFuncContr between :ContratoInicial "
                    "and :ContratoFinal and A.CodigoEmpresa = :CodigoEmpresa and A.CodigoFuncContr "
                    "between :ContratoInicial and :ContratoFinal"
                  : "where F.CodigoEmpresa = :CodigoEmpresa and F.CodigoFuncContr = :CodigoFuncContr "
                    // The employee's keys on the rows too: Firebird walks their key in
                    // the order asked, and without them it walks the company's rows.
                    "and A.CodigoEmpresa = :CodigoEmpresa and A.CodigoFuncContr = :CodigoFuncContr");
  };
  // A block's rows: those of every employee's condition (each employee's
  // own is applied on reading).
  std::string s = linhas("CALCULOEVENTO", "A.CodigoEvento") +
                  (bloco ? " and (cast(F.SeqCalculo as Numeric(18,0)) >= :SeqMinimo"
                           " or cast(F.SeqCalculo as Numeric(18,0)) = 0"
                         : " and (cast(F.SeqCalculo as Numeric(18,0)) = :SeqCalculo") +
                  " or exists (select 1 from PERIODOCALCULO P where P.CodigoEmpresa = F.CodigoEmpresa "
                  "and P.CodigoPerCalculo = F.CodigoPerCalculo and P.COMPET >= :CompetInicial)) " +
                  semTransf;
  if (!Entre(tipo, {5, 7})) s += " and PC.CodigoTipoCalc <> 6 ";
  if (c.FCalculandoProvisao)
    s += "and not exists (Select 1 from Rescisao R where R.CodigoEmpresa = F.CodigoEmpresa and R.CodigoFuncContr = "
         "F.CodigoFuncContr and Coalesce(R.CodigoPerCalculo, 0) = F.CodigoPerCalculo and R.TipoRescisao > 2 and "
         "not(R.DataPgtoResc between " +
         Data(pl::StartOfTheMonth(c.FCompet)) + " and " + Data(pl::EndOfTheMonth(c.FCompet)) + "))";
  else if (!Entre(tipo, {5, 6, 7, 9, 50, 52, 60, 61}))
    s += " and PC.DataPgto <= :DataPgto";
  if (LimitaPosteriores(c)) s += " and cast(PC.SEQ as numeric(18,0)) <= " + std::to_string(c.FSeqCalculo);

  // 4. The 13th salary adds the year's recorded agreement differences, one
  // summed row per period and event (every row of both parts counts).
  if (Entre(tipo, {21, 23})) {
    s = "SELECT T.CODIGOEMPRESA ,T.CODIGOPERCALCULO ,T.DataPgto ,T.CodigoEmpresaImp ,T.CodigoPerCalcImp ,T.SeqCalculo "
        ",T.CodigoEvento ,cast(sum(T.BaseEvento) as " +
        nBase + ") BaseEvento, cast(sum(T.ReferEvento) as " + nRefer + ") ReferEvento, cast(sum(T.ValorEvento) as " +
        nValor + ") ValorEvento, T.TipoDctoCompl from (" + s + " union all " +
        linhas("CALCULOEVENTODIF", "A.CodigoEventoBase") + " and {EXTRACT(YEAR, PC.COMPET)} = " +
        std::to_string(pl::YearOf(c.FCompet)) + semTransf +
        " ) T group by  T.CODIGOEMPRESA ,T.CODIGOPERCALCULO ,T.DataPgto ,T.CodigoEmpresaImp ,T.CodigoPerCalcImp "
        ",T.SeqCalculo ,T.CodigoEvento ,T.TipoDctoCompl";
  }
  // 5.
  if (tipo == tncfFolhaCompl) s += " AND PC.CODIGOSINDDISSIDIOEMP IS NULL ";
  // One employee's rows are of one company, their period and event unique:
  // ordered by expressions, Firebird sorts the few rows instead of walking
  // the rows' key in that order, which also reads the company's whole
  // (company, period, event) index on every employee (on every block too).
  if (bloco)
    s += " ORDER BY F.CodigoEmpresa + 0, F.CodigoFuncContr + 0, F.CodigoPerCalculo + 0, A.CodigoEvento + 0 ";
  else if (Entre(tipo, {21, 23}))
    s += " ORDER BY 1, 2, 7 ";
  else
    s += " ORDER BY F.CodigoPerCalculo + 0, A.CodigoEvento + 0 ";
  return s;
}

// The text of the last run's shape: asked for every employee, built when the
// run's shape differs from the last one asked.
const std::string& TextoCalculoEventoDaExecucao(const TCalculoContainer& c) {
  struct TForma {
    int tipo;
    bool pg, provisao;
    pl::TDateTime compet;
    int opcoesFiltro;
    int simulado;
    std::int64_t seq;
    bool operator==(const TForma&) const = default;
  };
  static TForma ultima{-1, false, false, 0, 0, 0, 0};
  static std::string texto;
  const TForma forma{c.FCodigoTipoCalc, EhPostgreSQL(), c.FCalculandoProvisao, c.FCompet,
                     c.FOpcoesFiltroImpostos, static_cast<int>(c.FSimulado), c.FSeqCalculo};
  if (!(forma == ultima) || texto.empty()) {
    texto = TextoCalculoEvento(c, forma.pg);
    ultima = forma;
  }
  return texto;
}

constexpr int kFuncionariosPorBloco = 200;

}  // namespace

// The earlier results of up to kFuncionariosPorBloco contracts of one
// company of the pass, read with one query, and where each contract's rows
// start. The query asks for every contract's condition at once; each
// contract's own (its last calculation, the lower competence) is applied on
// reading, so its rows are those its own query gives.
struct TBlocoCalculoEvento {
  int empresa = 0;
  std::vector<int> contratos;  // of the company in the pass, ascending
  std::vector<pl::TDateTime> competIniciais;  // each contract's lower competence
  std::size_t inicio = 0, fim = 0;  // the block: contratos[inicio, fim)
  pl::TDateTime dataPgto = 0;
  std::unique_ptr<pl::TnClientDataSet> linhas;
  std::unordered_map<int, std::pair<int, int>> faixa;  // contract -> first RecNo, rows
};

void TmoxOCalculo::SQLCalculoEvento() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  TPosicaoPeriodo posicao(c.FcurPeriodoCalculo.get());

  // 2. The values of the texts.
  pl::TParams& prm = Lista(*FParametros, "prmCursorCalculoEvento",
                           {{"CodigoEmpresa", pl::ftInteger},
                            {"CodigoFuncContr", pl::ftInteger},
                            {"DataDem", pl::ftDate},
                            {"CompetInicial", pl::ftDate},
                            {"SeqCalculo", pl::ftLargeint},
                            {"DataPgto", pl::ftDate},
                            {"SeqLimite", pl::ftLargeint}});
  const pl::TDateTime dataDem = c.FCalculandoProvisao ? 0 : pl::DateOf(c.FDataDemFunc);
  const pl::TDateTime competPadrao = pl::IncMonth(pl::DateOf(c.FCompet), -36);
  // With the advance complement, from the month of admission.
  auto competDoContrato = [&](const pl::TnClientDataSet& func) {
    return c.FPossuiComplAdto ? pl::StartOfTheMonth(func.FieldByName("DATAADM")->AsDateTime()) : competPadrao;
  };
  const pl::TDateTime competInicial =
      c.FcurFuncionario && !c.FcurFuncionario->IsEmpty() ? competDoContrato(*c.FcurFuncionario) : competPadrao;
  auto ultimaSeq = [&](int contrato) -> std::int64_t {
    if (c.FcurFuncPerCalculo &&
        c.FcurFuncPerCalculo->Locate("CODIGOEMPRESA;CODIGOFUNCCONTR", pl::VarArrayOf({c.FCodigoEmpresa, contrato})))
      return c.FcurFuncPerCalculo->FieldByName("SEQCALCULO")->AsLargeInt();
    return 0;
  };
  const std::int64_t seqUltimo = ultimaSeq(c.FCodigoFuncContr);
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  prm.Items(2).SetAsDate(dataDem);
  prm.Items(3).SetAsDate(competInicial);
  prm.Items(4).SetAsLargeInt(seqUltimo);
  prm.Items(5).SetAsDate(pl::DateOf(c.FDataPgto));
  prm.Items(6).SetAsLargeInt(c.FSeqCalculo);
  const std::string empresa = pl::InteiroParaSQL(c.FCodigoEmpresa);
  const std::string contrato = pl::InteiroParaSQL(c.FCodigoFuncContr);

  // 3.-5. The text.
  const std::string& s = TextoCalculoEventoDaExecucao(c);

  // 6. In a block where the pass allows it (a monthly payroll, the
  // intermittent receipts or the vacation provision in days, which record
  // elsewhere, and the tax recalculation of such a payroll, which removes
  // nothing ahead and rewrites only the employee's own rows: the employees'
  // earlier results do not change before their turn), else the employee's
  // own query.
  pl::TnClientDataSet* lidas = nullptr;
  int primeiraLinha = 1, qtdLinhas = -1;
  // The provision's removals touch only the provision tables.
  const bool provisaoEmDias = c.FCalculandoProvisao && EhCalculoProvisaoFeriasEmDias();
  const bool passoEmBloco =
      c.FCalculandoProvisao ? provisaoEmDias : tipo == tncfNormal || tipo == tncfIntermitenteMensal;
  const bool emBloco = passoEmBloco && c.FSimulado == tsNenhum && !c.FCalculandoMultiploVinculo &&
                       !c.FTemMultiploVinculo && c.FcurFuncionario &&
                       (provisaoEmDias || !(FRemocaoPorFuncionario && FPlanoRemocao && !FPlanoRemocao->NadaARemover));
  if (emBloco) {
    if (!FBlocoCalculoEvento || FBlocoCalculoEvento->empresa != c.FCodigoEmpresa) {
      auto b = std::make_shared<TBlocoCalculoEvento>();
      b->empresa = c.FCodigoEmpresa;
      auto todos = pl::CloneCDS(*c.FcurFuncionario, true);
      std::vector<std::pair<int, pl::TDateTime>> lista;
      for (todos->First(); !todos->Eof(); todos->Next())
        if (todos->Fields(1)->AsInteger() == c.FCodigoEmpresa)
          lista.emplace_back(todos->Fields(2)->AsInteger(), competDoContrato(*todos));
      std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& x) { return a.first < x.first; });
      lista.erase(std::unique(lista.begin(), lista.end(), [](const auto& a, const auto& x) { return a.first == x.first; }),
                  lista.end());
      for (const auto& [contrato, compet] : lista) {
        b->contratos.push_back(contrato);
        b->competIniciais.push_back(compet);
      }
      FBlocoCalculoEvento = std::move(b);
    }
    TBlocoCalculoEvento& b = *FBlocoCalculoEvento;
    const auto pos = static_cast<std::size_t>(
        std::lower_bound(b.contratos.begin(), b.contratos.end(), c.FCodigoFuncContr) - b.contratos.begin());
    const bool noBloco = b.linhas && pos >= b.inicio && pos < b.fim && b.competIniciais[pos] == competInicial &&
                         b.dataPgto == pl::DateOf(c.FDataPgto);
    if (!noBloco && pos < b.contratos.size() && b.contratos[pos] == c.FCodigoFuncContr) {
      b.inicio = pos;
      b.fim = std::min(b.contratos.size(), pos + kFuncionariosPorBloco);
      b.dataPgto = pl::DateOf(c.FDataPgto);
      // The block's lowest competence: each contract keeps its own on reading.
      b.competIniciais[pos] = competInicial;
      std::int64_t seqMinima = std::numeric_limits<std::int64_t>::max();
      pl::TDateTime competMinima = competInicial;
      for (std::size_t i = b.inicio; i < b.fim; ++i) {
        if (const std::int64_t seq = ultimaSeq(b.contratos[i]); seq != 0) seqMinima = std::min(seqMinima, seq);
        competMinima = std::min(competMinima, b.competIniciais[i]);
      }
      pl::TParams& pb = Lista(*FParametros, "prmCursorCalculoEventoBloco",
                              {{"CodigoEmpresa", pl::ftInteger},
                               {"ContratoInicial", pl::ftInteger},
                               {"ContratoFinal", pl::ftInteger},
                               {"SeqMinimo", pl::ftLargeint},
                               {"CompetInicial", pl::ftDate},
                               {"DataPgto", pl::ftDate}});
      pb.Items(0).SetAsInteger(c.FCodigoEmpresa);
      pb.Items(1).SetAsInteger(b.contratos[b.inicio]);
      pb.Items(2).SetAsInteger(b.contratos[b.fim - 1]);
      pb.Items(3).SetAsLargeInt(seqMinima);
      pb.Items(4).SetAsDate(competMinima);
      pb.Items(5).SetAsDate(pl::DateOf(c.FDataPgto));
      b.linhas = ExecutarSQLTemp(TextoCalculoEvento(c, EhPostgreSQL(), true), "FuncPerCalculoPeriodoCalculo", &pb,
                                 true, false, {});
      b.faixa.clear();
      const pl::TField* contratoBloco = b.linhas->FieldByName("CONTRATOBLOCO");
      // Each contract's rows stand together (the block is ordered by
      // contract); a block that is not is not used.
      int n = 0, anterior = 0;
      for (b.linhas->First(); !b.linhas->Eof(); b.linhas->Next()) {
        ++n;
        const int contrato = contratoBloco->AsInteger();
        auto [it, novo] = b.faixa.try_emplace(contrato, n, 0);
        if (!novo && contrato != anterior) {
          b.linhas.reset();
          b.faixa.clear();
          break;
        }
        ++it->second.second;
        anterior = contrato;
      }
    }
    // A contract outside the pass's list reads its own rows.
    if (b.linhas && pos >= b.inicio && pos < b.fim && b.contratos[pos] == c.FCodigoFuncContr &&
        b.competIniciais[pos] == competInicial && b.dataPgto == pl::DateOf(c.FDataPgto)) {
      lidas = b.linhas.get();
      const auto it = b.faixa.find(c.FCodigoFuncContr);
      qtdLinhas = it == b.faixa.end() ? 0 : it->second.second;
      if (it != b.faixa.end()) primeiraLinha = it->second.first;
    }
  }
  if (lidas == nullptr) {
    pl::DestruirSQL(c.curFPC);
    c.curFPC = ExecutarSQLTemp(s, "FuncPerCalculoPeriodoCalculo", &prm, true, false, {});
    lidas = c.curFPC.get();
  }
  pl::TnClientDataSet& fpc = *lidas;
  const pl::TField* fldEmpresa = fpc.FieldByName("CODIGOEMPRESA");
  const pl::TField* fldPerCalculo = fpc.FieldByName("CODIGOPERCALCULO");
  const pl::TField* fldDataPgto = fpc.FieldByName("DATAPGTO");
  const pl::TField* fldEmpresaImp = fpc.FieldByName("CodigoEmpresaImp");
  const pl::TField* fldPerCalcImp = fpc.FieldByName("CODIGOPERCALCIMP");
  const pl::TField* fldSeqCalculo = fpc.FieldByName("SEQCALCULO");
  const pl::TField* fldEvento = fpc.FieldByName("CODIGOEVENTO");
  const pl::TField* fldBase = fpc.FieldByName("BASEEVENTO");
  const pl::TField* fldRefer = fpc.FieldByName("REFEREVENTO");
  const pl::TField* fldValor = fpc.FieldByName("VALOREVENTO");
  const pl::TField* fldTipoDctoCompl = fpc.FieldByName("TipoDctoCompl");

  // 7.
  if (!c.FcurCalculoEvento) {
    c.FcurCalculoEvento = std::make_unique<pl::TnClientDataSet>();
    CriarCalculoEvento(*c.FcurCalculoEvento);
  } else {
    c.FcurCalculoEvento->EmptyDataSet();
  }
  pl::TnClientDataSet& destino = *c.FcurCalculoEvento;

  // 8. Row by row against the calculation being run.
  const bool dezembro = pl::MonthOf(c.FCompet) == 12;
  int usaPatronal = -1;  // asked once, when a row needs it
  // The block's rows of the employee and its own condition.
  const pl::TField* fldCompetBloco = qtdLinhas >= 0 ? fpc.FieldByName("COMPETBLOCO") : nullptr;
  if (qtdLinhas > 0)
    fpc.SetRecNo(primeiraLinha);
  else if (qtdLinhas < 0)
    fpc.First();
  for (int lida = 0; qtdLinhas < 0 ? !fpc.Eof() : lida < qtdLinhas; ++lida, fpc.Next()) {
    if (fldCompetBloco != nullptr && !((!fldSeqCalculo->IsNull() && fldSeqCalculo->AsLargeInt() == seqUltimo) ||
                                       pl::DateOf(fldCompetBloco->AsDateTime()) >= competInicial))
      continue;
    if (!c.FCloneCurEvento || !c.FCloneCurEvento->FindKey({fldEvento->AsVariant()})) continue;
    if (!c.FcurPeriodoCalculo ||
        !c.FcurPeriodoCalculo->Locate("CODIGOEMPRESA;CODIGOPERCALCULO",
                                      pl::VarArrayOf({fldEmpresa->AsVariant(), fldPerCalculo->AsVariant()})))
      continue;
    pl::TnClientDataSet& ev = *c.FCloneCurEvento;
    pl::TnClientDataSet& per = *c.FcurPeriodoCalculo;
    const std::string estrut = ev.Fields(kEventoEstrut)->AsString();
    const int tipoPer = per.Fields(cpTipoCalc)->AsInteger();
    const int sindPer = per.FieldCount() > cpSindDissidio ? per.Fields(cpSindDissidio)->AsInteger() : 0;
    const bool demissaoNoPeriodo = dataDem >= pl::DateOf(per.Fields(cpDataInicialFolha)->AsDateTime()) &&
                                   dataDem <= pl::DateOf(per.Fields(cpDataFinalFolha)->AsDateTime());
    const bool estrut13 = estrut == "04.03.01.01" || estrut == "04.03.02.01";
    if (tipoPer != 15 && tipoPer != 9) {
      const bool fica = tipo == 60 && demissaoNoPeriodo && (estrut.rfind("98.03", 0) == 0 || sindPer > 0);
      if (!fica) {
        // The termination replaces the payrolls of the dismissal month.
        if (Entre(tipo, {60, 61}) && !Entre(tipoPer, {8, 12, 20, 21, 23}) && !(estrut13 && dezembro) &&
            demissaoNoPeriodo && !Entre(c.FSimulado, {3, 4, 5}))
          continue;
        if (tipo == 61 && demissaoNoPeriodo && c.FSimulado == 3) continue;
        if (tipoPer == 1 && estrut13 && tipo == 5 && dezembro) {
          if (usaPatronal < 0)
            usaPatronal =
                TnSingletonCursorCfgEmpresaMox::UsarCalculoPatronaleSocial(c.FCodigoEmpresa, c.FCompetAgrupador)
                    ? 1
                    : 0;
          if (usaPatronal == 0) continue;
        }
      }
    }
    if (tipoPer == 6 && tipo == 9) continue;
    destino.AppendRecord({ev.Fields(kEventoEstrut)->AsVariant(), ev.FieldByName("CODIGOEVENTO")->AsVariant(),
                          per.Fields(cpCompet)->AsVariant(), fldPerCalculo->AsVariant(), fldBase->AsVariant(),
                          fldRefer->AsVariant(), fldValor->AsVariant(), per.Fields(cpTipoCalc)->AsVariant(),
                          fldDataPgto->AsVariant(), per.Fields(cpDataInicialFolha)->AsVariant(),
                          per.Fields(cpDataFinalFolha)->AsVariant(), per.Fields(cpPerCalcCompl)->AsVariant(),
                          fldEmpresaImp->AsVariant(), fldPerCalcImp->AsVariant(), fldSeqCalculo->AsVariant(),
                          ev.Fields(kEventoTipo)->AsVariant(), fldTipoDctoCompl->AsVariant(),
                          per.FieldCount() > cpSindDissidio ? per.Fields(cpSindDissidio)->AsVariant() : pl::Variant(),
                          ev.FieldCount() > kEventoIncidEsocialCP ? ev.Fields(kEventoIncidEsocialCP)->AsVariant()
                                                                  : pl::Variant()});
  }
  destino.First();

  // 9.
  ClonarCalculoEvento(c, destino);

  // 10. Teacher class hours of the same calculations, with the hours given up
  // in a reduction of the class-type row in force.
  if (c.FUtilCalcProfNovo) {
    const std::string texto =
        "select CP.CODIGOEVENTO, CP.CODIGOPROFTIPOAULA, CP.CODIGOPERCALCULO, CP.BASEEVENTO, CP.REFEREVENTO, "
        "CP.VALOREVENTO, FC.QTDEHORADIURNA QTDEHORADIURNATOTAL, FC.QTDEHORANOTURNA QTDEHORANOTURNATOTAL, "
        "coalesce(RI.QTDEHORADIURNA, 0) QtdeHoraDiurnaResilicao, coalesce(RI.QTDEHORANOTURNA, 0) "
        "QtdeHoraNoturnaResilicao, FC.IndiceDSR, FC.IndiceSemanal, E.CODIGOESTRUT "
        "from CALCULOPROF CP join FUNCPERCALCULO FPC on FPC.CodigoEmpresa = CP.CodigoEmpresa "
        "and FPC.CodigoPerCalculo = CP.CodigoPerCalculo and FPC.CodigoFuncContr = CP.CodigoFuncContr "
        "join PERIODOCALCULO PC on PC.CodigoEmpresa = CP.CodigoEmpresa and PC.CodigoPerCalculo = CP.CodigoPerCalculo "
        "join EVENTO E on E.CodigoEvento = CP.CodigoEvento "
        "join FUNCCONTRATOPROF FC on FC.CodigoEmpresa = CP.CodigoEmpresa and FC.CodigoFuncContr = CP.CodigoFuncContr "
        "and FC.CodigoProfTipoAula = CP.CodigoProfTipoAula and FC.DATAINICIAL = (select max(FCC.DATAINICIAL) "
        "from FUNCCONTRATOPROF FCC where FCC.CodigoEmpresa = FC.CodigoEmpresa and FCC.CodigoFuncContr = "
        "FC.CodigoFuncContr and FCC.CodigoProfTipoAula = FC.CodigoProfTipoAula" +
        SQLDesconsiderarMotvReducaoJornada("FCC") +
        " and FCC.DATAINICIAL < PC.DATAFINALFOLHA) "
        "left join RESILICAOITEM RI on RI.CodigoEmpresa = FC.CodigoEmpresa and RI.CodigoFuncContr = FC.CodigoFuncContr "
        "and RI.CodigoProfTipoAula = FC.CodigoProfTipoAula and RI.DataInicial = FC.DataInicial "
        "and exists (select 1 from RESILICAO R where R.CodigoEmpresa = RI.CodigoEmpresa "
        "and R.CodigoFuncContr = RI.CodigoFuncContr and R.SEQ = RI.SEQ) "
        "where CP.CodigoEmpresa = " +
        empresa + " and CP.CodigoFuncContr = " + contrato + " and PC.COMPET >= " + Data(competInicial) +
        " order by 1, 2, 3, 4";
    pl::DestruirSQL(c.curFPCProf);
    c.curFPCProf = ExecutarSQLTemp(texto, "FuncContratoProfHoras", pl::Variant(), true, false, {});
    MapFPCProfHrs = &c.curFPCProf->Map<TMapFPCProfHrs>();
    AjustarReferenciaEValorHorasProf();
  }
}

void TmoxOCalculo::AjustarReferenciaEValorHorasProf() {
  TCalculoContainer& c = *FContainer;
  if (!c.FcurFuncContratoProfHoras) {
    auto ds = std::make_unique<pl::TnClientDataSet>();
    ds->AddField("CodigoEvento", pl::ftSmallint);
    ds->AddField("CodigoProfTipoAula", pl::ftSmallint);
    ds->AddField("CodigoPerCalculo", pl::ftSmallint);
    ds->AddField("BaseEvento", pl::ftFloat);
    ds->AddField("ReferEvento", pl::ftFloat);
    ds->AddField("ValorEvento", pl::ftFloat);
    ds->AddField("QtdeHoraDiurna", pl::ftFloat);
    ds->AddField("QtdeHoraNoturna", pl::ftFloat);
    ds->AddField("QtdeHoraDiurnaTotal", pl::ftFloat);
    ds->AddField("QtdeHoraNoturnaTotal", pl::ftFloat);
    ds->AddField("SEQ", pl::ftInteger);
    ds->CreateDataSet();
    ds->SetIndexFieldNames("CodigoEvento;CodigoProfTipoAula;CodigoPerCalculo;BaseEvento;SEQ");
    ds->SetnLogChanges(false);
    c.FcurFuncContratoProfHoras = std::move(ds);
  } else {
    c.FcurFuncContratoProfHoras->EmptyDataSet();
  }
  if (!c.curFPCProf) return;
  pl::TnClientDataSet& origem = *c.curFPCProf;
  const TMapFPCProfHrs& m = origem.Map<TMapFPCProfHrs>();
  pl::TnClientDataSet& horas = *c.FcurFuncContratoProfHoras;
  int seq = 0;
  for (origem.First(); !origem.Eof(); origem.Next()) {
    double refer = m.ReferEvento->AsFloat();
    double valor = m.ValorEvento->AsFloat();
    const double diurnaTotal = m.QtdeHoraDiurnaTotal->AsFloat();
    const double noturnaTotal = m.QtdeHoraNoturnaTotal->AsFloat();
    const double diurnaResil = m.QtdeHoraDiurnaResilicao->AsFloat();
    const double noturnaResil = m.QtdeHoraNoturnaResilicao->AsFloat();
    const double horasResil = diurnaResil + noturnaResil;
    if (horasResil > 0) {
      const std::string estrut = m.CodigoEstrut->AsString();
      const double indice = estrut == "01.01.01.02" || estrut == "01.01.02.02" ? m.IndiceDSR->AsFloat()
                                                                             : m.IndiceSemanal->AsFloat();
      const double p = 1 - pl::Dividir(horasResil * indice, (diurnaTotal + noturnaTotal) * indice);
      if (c.FCalculandoResilicao) {
        refer *= p;
        valor *= p;
      } else {
        refer -= refer * p;
        valor -= valor * p;
      }
    }
    horas.AppendRecord({m.CodigoEvento->AsVariant(), m.CodigoProfTipoAula->AsVariant(), m.CodigoPerCalculo->AsVariant(),
                        m.BaseEvento->AsVariant(), refer, valor, diurnaTotal - diurnaResil, noturnaTotal - noturnaResil,
                        diurnaTotal, noturnaTotal, ++seq});
  }
}

void TmoxOCalculo::SQLCalculoEventoOutro() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = Lista(*FParametros, "prmCalculoEventoPgto",
                           {{"CodigoEmpresa", pl::ftInteger},
                            {"CodigoFuncContr", pl::ftInteger},
                            {"Compet", pl::ftDate},
                            {"MesPgto", pl::ftInteger},
                            {"AnoPgto", pl::ftInteger},
                            {"InscrFederal", pl::ftString},
                            {"Pendentes", pl::ftString},
                            {"CodigoPerCalculo", pl::ftInteger},
                            {"CodigoTipoCalc", pl::ftInteger},
                            {"LidoAte", pl::ftDate}});
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  prm.Items(2).SetAsDate(pl::DateOf(c.FCompet));
  prm.Items(3).SetAsInteger(pl::MonthOf(c.FDataPgto));
  prm.Items(4).SetAsInteger(pl::YearOf(c.FDataPgto));
  prm.Items(5).SetAsString(CpfDoFuncionario());
  prm.Items(6).SetAsString(ContratosPendentesDaPessoa());
  prm.Items(7).SetAsInteger(c.FCodigoPerCalc);
  prm.Items(8).SetAsInteger(c.FCodigoTipoCalc);
  // A termination comes before the month's payrolls of its competence in the
  // order of calculation: of a contract that reads it back (each registering
  // the other, or multiple links) it reads only the periods before it, the
  // earlier months and its month's advance and 13th, whatever is stored (the
  // month's payroll takes the rest). One registering the other one way takes
  // the other's month, whatever the order.
  prm.Items(9).SetAsDate(c.FCodigoTipoCalc == tncfRescisao ? pl::DateOf(pl::StartOfTheMonth(c.FCompet))
                                                           : pl::EncodeDate(9999, 12, 31));
  if (c.FcurCEO) {
    pl::RefreshSQL(*c.FcurCEO, prm, true);
  } else {
    const std::string resto =
        " join FUNCPERCALCULO F on F.CodigoEmpresa = O.CodigoEmpresa and F.CodigoFuncContr = O.CodigoFuncContr "
        "join PERIODOCALCULO PC on PC.CodigoEmpresa = F.CodigoEmpresa and PC.CodigoPerCalculo = F.CodigoPerCalculo "
        "join CALCULOEVENTO A on A.CodigoEmpresa = F.CodigoEmpresa and A.CodigoPerCalculo = F.CodigoPerCalculo "
        "and A.CodigoFuncContr = F.CodigoFuncContr ";
    const std::string colunas =
        "select O.CodigoEmpresa, O.CodigoFuncContr, F.DataPgtoFolha DataPgto, F.SeqCalculo, A.CodigoEvento, "
        "A.BaseEvento, A.ValorEvento, PC.Compet, PC.DataInicialFolha, PC.CodigoTipoCalc from ";
    const std::string antes =
        " and (PC.Compet < :LidoAte or (PC.Compet = :LidoAte and PC.CodigoTipoCalc in (8, 20, 21, 23)) ";
    const std::string umSentido =
        "or (not exists (select 1 from FUNCOUTROCONTR V where V.CODIGOEMPRESA = O.CodigoEmpresa "
        "and V.CodigoFuncContr = O.CodigoFuncContr and V.CODIGOEMPRESAOUTRO = :CodigoEmpresa "
        "and V.CodigoFuncContrOutro = :CodigoFuncContr) and not exists (select 1 from MULTIPLOVINCULOFUNC MC "
        "where MC.CodigoEmpresa = :CodigoEmpresa and MC.CodigoFuncContr = :CodigoFuncContr))) ";
    const std::string texto =
        colunas +
        "(select FOC.CODIGOEMPRESAOUTRO CodigoEmpresa, FOC.CodigoFuncContrOutro CodigoFuncContr "
        "from FUNCOUTROCONTR FOC where FOC.CODIGOEMPRESA = :CodigoEmpresa and FOC.CodigoFuncContr = :CodigoFuncContr "
        "and not exists (select 1 from MULTIPLOVINCULOFUNC MV where MV.CodigoEmpresa = FOC.CODIGOEMPRESAOUTRO "
        "and MV.CodigoFuncContr = FOC.CodigoFuncContrOutro)) O" +
        resto + "where 1 = 1" + kPagoNoMesOuCompet + kForaDosPendentes + antes + umSentido + " union " + colunas +
        "(select distinct MV.CodigoEmpresa, MV.CodigoFuncContr from MULTIPLOVINCULOFUNC MV "
        "where MV.CodigoEmpresa = :CodigoEmpresa and MV.InscrFederal = :InscrFederal "
        "and MV.CodigoFuncContr <> :CodigoFuncContr) O" +
        resto + "where 1 = 1" + kPagoNoMesOuCompet + kForaDosPendentes + antes + ") order by 1, 2, 3, 4, 5";
    c.FcurCEO = ExecutarSQLTemp(texto, "CalculoEventoOutro", &prm, true, true, {});
  }
  pl::TnClientDataSet& ceo = *c.FcurCEO;
  if (!c.FcurCalculoEventoOutro) {
    c.FcurCalculoEventoOutro = std::make_unique<pl::TnClientDataSet>();
    CriarCalculoEventoOutro(*c.FcurCalculoEventoOutro);
  } else {
    c.FcurCalculoEventoOutro->EmptyDataSet();
  }
  for (ceo.First(); !ceo.Eof(); ceo.Next()) {
    if (!c.FCloneCurEvento || !c.FCloneCurEvento->FindKey({ceo.Fields(4)->AsVariant()})) continue;
    c.FcurCalculoEventoOutro->AppendRecord(
        {ceo.Fields(0)->AsVariant(), ceo.Fields(1)->AsVariant(), c.FCloneCurEvento->Fields(kEventoEstrut)->AsVariant(),
         ceo.Fields(3)->AsVariant(), ceo.Fields(5)->AsVariant(), ceo.Fields(6)->AsVariant(), ceo.Fields(7)->AsVariant(),
         ceo.Fields(2)->AsVariant(), ceo.Fields(8)->AsVariant(), ceo.Fields(4)->AsVariant(), ceo.Fields(9)->AsVariant()});
  }
  c.FcurCalculoEventoOutro->First();
}

void TmoxOCalculo::SQLFeriasEventoOutro() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = Lista(*FParametros, "prmFeriasEventoOutro",
                           {{"CodigoEmpresa", pl::ftInteger},
                            {"CodigoFuncContr", pl::ftInteger},
                            {"AnoPgto", pl::ftInteger},
                            {"MesPgto", pl::ftInteger},
                            {"AnoInicial", pl::ftInteger},
                            {"MesInicial", pl::ftInteger},
                            {"InscrFederal", pl::ftString},
                            {"Pendentes", pl::ftString},
                            {"InicioFerias", pl::ftDate},
                            {"FimFerias", pl::ftDate},
                            {"SeqRecibo", pl::ftInteger}});
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  prm.Items(2).SetAsInteger(pl::YearOf(c.FDataPgto));
  prm.Items(3).SetAsInteger(pl::MonthOf(c.FDataPgto));
  prm.Items(4).SetAsInteger(pl::YearOf(c.FDataInicial));
  prm.Items(5).SetAsInteger(pl::MonthOf(c.FDataInicial));
  prm.Items(6).SetAsString(CpfDoFuncionario());
  // The receipts a vacation run calculates start in its dates, with its
  // sequence: those of the contracts it calculates later are not read.
  const bool ferias = c.FCodigoTipoCalc == tncfFerias || c.FCodigoTipoCalc == tncfFeriasColet;
  prm.Items(7).SetAsString(ferias ? ContratosPendentesDaPessoa() : std::string(";"));
  prm.Items(8).SetAsDate(pl::DateOf(c.FDataInicial));
  prm.Items(9).SetAsDate(pl::DateOf(std::max(c.FDataInicial, c.FDataFinal)));
  prm.Items(10).SetAsInteger(std::max(1, c.FSeqReciboFerias));
  if (c.FcurFeriasEventoOutro) {
    pl::RefreshSQL(*c.FcurFeriasEventoOutro, prm, true);
    return;
  }
  // The receipts of the contracts the employee registers as its other
  // contracts, and of the CPF's other employments in the company (with their
  // calculation order; -1 for the former).
  const std::string colunas =
      "select F.CODIGOEMPRESA, F.CodigoFuncContr, E.CODIGOESTRUT, FE.BASEEVENTO, FE.VALOREVENTO, "
      "F.DATAINICIALFERIAS, F.DATAPGTO, ";
  const std::string resto =
      " join RECIBOFERIAS F on F.CODIGOEMPRESA = O.CodigoEmpresa and F.CODIGOFUNCCONTR = O.CodigoFuncContr "
      "join FERIASEVENTO FE on FE.CODIGOEMPRESA = F.CODIGOEMPRESA and FE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR "
      "and FE.DATAINICIAL = F.DATAINICIAL and FE.DATAINICIALFERIAS = F.DATAINICIALFERIAS "
      "and FE.SEQRECIBOFERIAS = F.SEQRECIBOFERIAS "
      "join EVENTO E on E.CODIGOEVENTO = FE.CODIGOEVENTO "
      "where F.TIPORECIBO <> 3 "
      "and (({EXTRACT(YEAR, F.DATAPGTO)} = :AnoPgto and {EXTRACT(MONTH, F.DATAPGTO)} = :MesPgto) "
      "or ({EXTRACT(YEAR, F.DATAINICIALFERIAS)} = :AnoInicial and {EXTRACT(MONTH, F.DATAINICIALFERIAS)} = "
      ":MesInicial)) "
      "and not (" +
      Pendente("F.CODIGOEMPRESA", "F.CODIGOFUNCCONTR") +
      " and F.DATAINICIALFERIAS between :InicioFerias and :FimFerias and "
      "coalesce(F.SEQRECIBOFERIAS, 1) = :SeqRecibo) ";
  c.FcurFeriasEventoOutro = ExecutarSQL(
      colunas + "cast(-1 as integer) as ORDEMCALCULO from " +
          "(select FOC.CODIGOEMPRESAOUTRO CodigoEmpresa, FOC.CODIGOFUNCCONTROUTRO CodigoFuncContr "
          "from FUNCOUTROCONTR FOC where FOC.CODIGOEMPRESA = :CodigoEmpresa and FOC.CODIGOFUNCCONTR = "
          ":CodigoFuncContr and not exists (select 1 from MULTIPLOVINCULOFUNC MV "
          "where MV.CodigoEmpresa = FOC.CODIGOEMPRESAOUTRO and MV.CodigoFuncContr = "
          "FOC.CODIGOFUNCCONTROUTRO)) O" +
          resto + " union " + colunas + "cast(O.ORDEMCALCULO as integer) from " +
          "(select distinct MV.CodigoEmpresa, MV.CodigoFuncContr, MV.ORDEMCALCULO from MULTIPLOVINCULOFUNC "
          "MV "
          "where MV.CodigoEmpresa = :CodigoEmpresa and MV.InscrFederal = :InscrFederal "
          "and MV.CodigoFuncContr <> :CodigoFuncContr and MV.TIPOVINCULO in (1, 3)) O" +
          resto + "order by 1, 2, 3",
      "FeriasEventoOutro", &prm, true, true);
}

void TmoxOCalculo::SQLRescisaoEventoOutro() {
  TCalculoContainer& c = *FContainer;
  pl::TParams& prm = Lista(*FParametros, "prmRescisaoEventoOutro",
                           {{"CodigoEmpresa", pl::ftInteger},
                            {"CodigoFuncContr", pl::ftInteger},
                            {"AnoPgto", pl::ftInteger},
                            {"MesPgto", pl::ftInteger},
                            {"AnoInicial", pl::ftInteger},
                            {"MesInicial", pl::ftInteger},
                            {"InscrFederal", pl::ftString},
                            {"Pendentes", pl::ftString},
                            {"Complementar", pl::ftInteger},
                            {"DesligadoAntes", pl::ftDate}});
  prm.Items(0).SetAsInteger(c.FCodigoEmpresa);
  prm.Items(1).SetAsInteger(c.FCodigoFuncContr);
  prm.Items(2).SetAsInteger(pl::YearOf(c.FDataPgto));
  prm.Items(3).SetAsInteger(pl::MonthOf(c.FDataPgto));
  prm.Items(4).SetAsInteger(pl::YearOf(c.FDataInicial));
  prm.Items(5).SetAsInteger(pl::MonthOf(c.FDataInicial));
  prm.Items(6).SetAsString(CpfDoFuncionario());
  // A termination run calculates the termination (or complement) of its
  // number: those of the contracts it calculates later are not read.
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  prm.Items(7).SetAsString(rescisao ? ContratosPendentesDaPessoa() : std::string(";"));
  prm.Items(8).SetAsInteger(c.FRescisaoComplementar);
  // The advance and the 13th come before the terminations of their
  // competence in the order of calculation: of a contract that reads them
  // back (each registering the other, or multiple links) they read only
  // those dismissed in an earlier month, whatever is stored (the later
  // takes the rest). A contract this one registers one way reads nothing
  // of it: that contract's termination is this one's to take, whatever the
  // order.
  const bool antesDasRescisoes = c.FCodigoTipoCalc == tncfAdiantSal || c.FCodigoTipoCalc == tncfDecTerAdiant ||
                                 c.FCodigoTipoCalc == tncfDecTerSal || c.FCodigoTipoCalc == tncfDecTerSalMesDif;
  prm.Items(9).SetAsDate(antesDasRescisoes ? pl::DateOf(pl::StartOfTheMonth(c.FCompet))
                                           : pl::EncodeDate(9999, 12, 31));
  if (c.curRescisaoEventoOutro) {
    pl::RefreshSQL(*c.curRescisaoEventoOutro, prm, true);
    return;
  }
  const std::string colunas =
      "select R.CODIGOEMPRESA, R.CodigoFuncContr, E.CODIGOESTRUT, RE.BASEEVENTO, RE.VALOREVENTO, R.DATARESC, "
      "R.DATAPGTORESC from ";
  const std::string resto =
      " join RESCISAO R on R.CODIGOEMPRESA = O.CodigoEmpresa and R.CODIGOFUNCCONTR = O.CodigoFuncContr "
      "join RESCISAOEVENTO RE on RE.CODIGOEMPRESA = R.CODIGOEMPRESA and RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR "
      "and RE.COMPLEMENTAR = R.COMPLEMENTAR "
      "join EVENTO E on E.CODIGOEVENTO = RE.CODIGOEVENTO "
      "where (({EXTRACT(YEAR, R.DATAPGTORESC)} = :AnoPgto and {EXTRACT(MONTH, R.DATAPGTORESC)} = :MesPgto) "
      "or ({EXTRACT(YEAR, R.DATARESC)} = :AnoInicial and {EXTRACT(MONTH, R.DATARESC)} = :MesInicial)) "
      "and not (" +
      Pendente("R.CODIGOEMPRESA", "R.CODIGOFUNCCONTR") + " and R.COMPLEMENTAR = :Complementar) ";
  const std::string leDeVolta =
      "and (R.DATARESC < :DesligadoAntes or not exists (select 1 from FUNCOUTROCONTR V "
      "where V.CODIGOEMPRESA = R.CODIGOEMPRESA and V.CodigoFuncContr = R.CODIGOFUNCCONTR "
      "and V.CODIGOEMPRESAOUTRO = :CodigoEmpresa and V.CodigoFuncContrOutro = :CodigoFuncContr)) ";
  c.curRescisaoEventoOutro = ExecutarSQL(
      colunas +
          "(select FOC.CODIGOEMPRESAOUTRO CodigoEmpresa, FOC.CodigoFuncContrOutro CodigoFuncContr "
          "from FUNCOUTROCONTR FOC where FOC.CODIGOEMPRESA = :CodigoEmpresa and FOC.CodigoFuncContr = "
          ":CodigoFuncContr and not exists (select 1 from MULTIPLOVINCULOFUNC MV "
          "where MV.CodigoEmpresa = FOC.CODIGOEMPRESAOUTRO and MV.CodigoFuncContr = FOC.CodigoFuncContrOutro)) O" +
          resto + leDeVolta + " union " + colunas +
          "(select distinct MV.CodigoEmpresa, MV.CodigoFuncContr from MULTIPLOVINCULOFUNC MV "
          "where MV.CodigoEmpresa = :CodigoEmpresa and MV.InscrFederal = :InscrFederal "
          "and MV.CodigoFuncContr <> :CodigoFuncContr) O" +
          resto + "and R.DATARESC < :DesligadoAntes order by 1, 2, 3",
      "RescisaoEventoOutro", &prm, true, true);
}
