/*
 * Calculates the service lines of provider payments and writes them to TERCEIROPGTOSERVICO,
 * together with the alimony, company-list and IRRF band data that depend on them. Configurar
 * stores a selection that becomes one SQL filter; CriarServicoBase writes one gross-value line,
 * while CriarServicos recalculates the whole selection in one transaction. The steps of a payment
 * share the current record of the payments cursor, the running FValor fields and FGravarServico,
 * so their order matters. Lines go through GravarServico into the batch FBlock, and FCur remembers
 * what was read and written so that needless statements are skipped.
 */
#include "wagebase/shared-rules/nmoxOTerceiroPgtoServico.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/Rounding.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/db/builders/BlockCommand.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"
#include "wagebase/shared-rules/TributosTerceiro.h"
#include "wagebase/shared-rules/nMoxSincronizaVrozIRRF0588.h"

using namespace pl;

namespace {

// Gives access to the current row of the payments cursor. The names must match the column aliases
// of PegarSQLTerceiroPgto, letter case apart.
struct TMapTerceiroPgto : TFieldMap {
  MapField CodigoEmpresa{this, "CodigoEmpresa"};
  MapField CodigoTerc{this, "CodigoTerc"};
  MapField Compet{this, "Compet"};
  MapField Seq{this, "Seq"};
  MapField CodigoEstab{this, "CodigoEstab"};
  MapField ValorBruto{this, "ValorBruto"};
  MapField ValorISS{this, "ValorISS"};
  MapField GPSOrigem{this, "GPSOrigem"};
  MapField DataPgto{this, "DataPgto"};
  MapField BaseGPS{this, "BaseGPS"};
  MapField ContribTerc{this, "ContribTerc"};
  MapField BaseIRRF{this, "BaseIRRF"};
  MapField RendimentoIsento{this, "RendimentoIsento"};
  MapField NumeroDependIR{this, "NumeroDependIR"};
  MapField TipoPagamento{this, "TipoPagamento"};
  MapField FormaCalculoIRRF{this, "FormaCalculoIRRF"};
  MapField ValorOrigemGPS{this, "ValorOrigemGPS"};
  MapField IndOpcCP{this, "IndOpcCP"};
  MapField CodigoImpostoIRRF{this, "CodigoImpostoIRRF"};
  MapField VariacaoImpostoIRRF{this, "VariacaoImpostoIRRF"};
  MapField ValorDeduzirINSSCarne{this, "ValorDeduzirINSSCarne"};
  MapField CodigoOutEmp{this, "CodigoOutEmp"};
};

// Serves both the variable and the fixed services. The query of the variable ones does not select
// OrigemGPS, CompetInicial or CompetFinal, so those three are for InserirServicosFixos.
struct TMapServico : TFieldMap {
  MapField CodigoServico{this, "CodigoServico"};
  MapField Valor{this, "Valor"};
  MapField TipoEvento{this, "TipoEvento"};
  MapField IncideSocialCP{this, "IncideSocialCP"};
  MapField IncideSocialIRRF{this, "IncideSocialIRRF"};
  MapField OrigemGPS{this, "OrigemGPS"};
  MapField CompetInicial{this, "CompetInicial"};
  MapField CompetFinal{this, "CompetFinal"};
};

// A process row joined with one of its services. A null DataFinal means the process is still open,
// and a null Percentual has a rule of its own in CalculoServicoProcesso.
struct TMapServProcesso : TFieldMap {
  MapField CodigoServico{this, "CodigoServico"};
  MapField CodigoProcessoJudAdm{this, "CodigoProcessoJudAdm"};
  MapField DataInicial{this, "DataInicial"};
  MapField DataFinal{this, "DataFinal"};
  MapField Percentual{this, "Percentual"};
};

// Leading fields of the indexes on the per-payment datasets. The values handed to SetRange and
// FindKey must come in this same order.
constexpr const char* kChavePagamento = "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ";
// From this many payments on, a run refreshes the tables' statistics (PostgreSQL).
constexpr int kPagamentosEstatisticas = 1000;

// Cuts the time of day off, so that equality on COMPET and the BETWEEN bounds of the selection
// work on whole days.
Variant Data(TDateTime d) { return Variant::FromDate(DateOf(d)); }

bool Em(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

// Codes the company-services list never takes.
bool ForaDaListaDaEmpresa(int codigo) { return Em(codigo, {9062, 9054, 9055, 9056}); }

// The origins whose payments have a GPS base line.
bool OrigemTemBaseGPS(int o) { return Em(o, {1, 2, 3, 5, 9, 10, 11}); }

const char* const kMsgSemBeneficiado =
    "Não existe Beneficiado vinculado para este Terceiro.\n\r"
    "Para prosseguir será necessário cadastrar o Beneficiado da Pensão Judicial, \n\r"
    "Menu:Terceiros/Pensão Judicial Terceiro";
const char* const kMsgDescontoMaior =
    "Valor do Desconto é menor que os Proventos.Verifique o Valor da Pensão Judicial";

// The shared instance that CalcularTerceiroPgtoServico gets through CriarUtilitarios. The
// destructor sets it back to null when it is the one being destroyed, so no dangling pointer stays
// here.
TnmoxOTerceiroPgtoServico* gCalculadora = nullptr;

// Raises when there is no connection. In CriarServicos that happens inside the try, so it ends as
// an error message and not as an exception to the caller.
std::unique_ptr<TAutoExecBlockCommand> NovoBloco(bool adiavel = false) {
  TnDMConexao* con = nDMConexao();
  if (!con) throw Exception("Não há conexão com o banco de dados.");
  // The run's statements may wait inside a TAdiamentoGravacao scope (on
  // PostgreSQL they go to the server together with the next round trip).
  if (adiavel) return std::make_unique<TAdiavelBlockCommand>(con, con->PegarTipoCon());
  return std::make_unique<TAutoExecBlockCommand>(con, con->PegarTipoCon());
}

// Keys of the run's look-ups.
std::int64_t Dia(TDateTime d) { return static_cast<std::int64_t>(std::floor(DateOf(d))); }

// The value kept for the key, worked out by ler the first time.
template <class Mapa, class Ler>
typename Mapa::mapped_type Lembrar(Mapa& mapa, const typename Mapa::key_type& chave, Ler&& ler) {
  // The reader runs before anything is stored, so a look-up that throws leaves no entry and is
  // tried again at the next call. The value is returned as a copy.
  auto it = mapa.find(chave);
  if (it == mapa.end()) it = mapa.emplace(chave, ler()).first;
  return it->second;
}

}  // namespace

// Holds three kinds of run state: the open datasets, the cached look-ups and the record of what
// was written. FecharCursores frees the datasets alone, while LimparConsultas empties the other
// two, which CriarServicos does at its start so that no look-up of an earlier run is reused.
struct TnmoxOTerceiroPgtoServico::TCursores {
  std::unique_ptr<TnClientDataSet> pagamentos;     // FcurTerceiroPgto
  std::unique_ptr<TnClientDataSet> servicos;       // FcurTerceiroPgtoServ
  std::unique_ptr<TnClientDataSet> processos;      // FcurServicoProcesso
  std::unique_ptr<TnClientDataSet> variaveis;      // the selection's variable services
  std::unique_ptr<TnClientDataSet> fixos;          // the selection's fixed services
  // While this is false, TemServicoVariavel and ValorServicoVariavel answer as if the payment had
  // no variable services. That keeps the range of an earlier payment from being taken for the
  // current one.
  bool variaveisDoPagamento = false;               // `variaveis` is ranged on the current payment

  // Look-ups of tables the run does not write, read once per run.
  std::map<int, bool> pessoaFisica;                                 // by company
  std::map<std::int64_t, double> salarioMinimo;                     // by competence
  std::map<std::pair<int, std::int64_t>, int> porte;                // by company and competence
  std::map<std::pair<int, std::int64_t>, double> percEntFinan;      // by company and end of month
  std::set<std::pair<int, int>> comPensao;                          // providers with alimony rows
  bool pensoesLidas = false;
  // Payments that may have split alimony rows (read at the start, and those
  // the run writes).
  std::set<std::tuple<int, int, std::int64_t, int>> comRateio;
  bool rateiosLidos = false;
  std::string filtro;  // the selection's conditions on the payment alias T
  // The payments were read before the gross-value pass, which wrote each one
  // line of its GPS-origin value: that is now its gross value.
  bool brutoDaVolta = false;

  // What the run wrote, so that statements that would change nothing stay out.
  enum class TVolta { Outra, Bruto, Calculo };
  // Tells GravarServico which deletes it may leave out. In Bruto the lines read beforehand show
  // whether a gross-value line exists; in Calculo `gravados` shows whether the code was already
  // written; with Outra a delete goes ahead of every insert.
  TVolta volta = TVolta::Outra;
  std::tuple<int, int, std::int64_t, int> pagamento{};
  std::set<int> gravados;  // codes written for the current payment in the calculation
  std::pair<int, int> terceiro{};
  bool listaDoTerceiro = false;  // the company list was brought up to date for the provider
  std::set<int> novosDoTerceiro;  // codes written for the provider since then
  std::map<int, std::set<int>> naListaDaEmpresa;  // codes surely in SERVICOTERCEMPRESA, by company
  // Codes of the selected providers' lines (any payment of theirs in the
  // company) that the company's list lacked when the calculation began.
  std::map<std::pair<int, int>, std::set<int>> foraDaListaNoInicio;
  // Has to be called before a payment is calculated. The payments come sorted by company and
  // provider, so comparing with the previous key is enough to see a change. With two payments of
  // one provider, `gravados` is emptied between them but the provider's own state lives on.
  void NovoPagamento(int empresa, int terc, TDateTime compet, int seq) {
    const auto chave = std::make_tuple(empresa, terc, Dia(compet), seq);
    // A payment with more than one gross-value line comes more than once.
    if (chave != pagamento) gravados.clear();
    pagamento = chave;
    if (std::make_pair(empresa, terc) != terceiro) {
      terceiro = {empresa, terc};
      listaDoTerceiro = false;
      novosDoTerceiro.clear();
    }
  }
  bool PessoaFisica(int empresa) {
    return Lembrar(pessoaFisica, empresa, [&] { return EhPessoaFisicaTomadorServico(empresa); });
  }
  // The key leaves the provider out: a competence is looked up once and the amount then serves all
  // the providers of the run.
  double SalarioMinimo(int terc, TDateTime compet) {
    return Lembrar(salarioMinimo, Dia(compet), [&] { return PegarSalarioMinimoTerceiro(terc, compet); });
  }
  int Porte(int empresa, TDateTime compet) {
    return Lembrar(porte, std::make_pair(empresa, Dia(compet)), [&] { return PegarPorteEmp(empresa, compet); });
  }
  // The financial-entity percentage of the company's GPS table (0: none).
  double PercEntFinan(int empresa, TDateTime fimMes) {
    // Of the tables already in force at the end of the month the latest one counts, and with equal
    // start dates the one with the lowest CODIGOTABGPS. The 0 for a company without a table is
    // cached like any other value.
    return Lembrar(percEntFinan, std::make_pair(empresa, Dia(fimMes)), [&] {
      auto ds = ExecutarSQL(
          "SELECT G.PERCENTFINANC FROM GPS G WHERE G.CODIGOEMPRESA = :E AND G.DATAINICIAL <= :D "
          "ORDER BY G.DATAINICIAL DESC, G.CODIGOTABGPS",
          VarArrayOf({empresa, Data(fimMes)}));
      return ds->IsEmpty() ? 0.0 : ds->Fields(0)->AsFloat();
    });
  }
  // Providers without alimony rows have no beneficiary and no alimony.
  bool TemPensao(int empresa, int terc) {
    // The first call reads the pairs of the whole table, not just those of the selection, so later
    // providers cost no query.
    if (!pensoesLidas) {
      auto ds = ExecutarSQL("SELECT DISTINCT CODIGOEMPRESA, CODIGOTERC FROM PENSAOJUDTERC");
      for (ds->First(); !ds->Eof(); ds->Next())
        comPensao.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger());
      pensoesLidas = true;
    }
    return comPensao.count({empresa, terc}) > 0;
  }
  bool TalvezRateio(int empresa, int terc, TDateTime compet, int seq) {
    // Uses `filtro`, so AbrirCursores must have run. The first call comes before the run writes
    // any split row, and InsereCalculoPensaoTerceiro adds its payments to the set, which keeps set
    // and table in step. Entries are not taken out after a delete: true means there may be rows,
    // false means there are none.
    if (!rateiosLidos) {
      auto ds = ExecutarSQL(
          "SELECT DISTINCT C.CODIGOEMPRESA, C.CODIGOTERC, C.COMPET, C.SEQTERCEIROPGTO FROM CALCULOPENSAOTERC C "
          "WHERE EXISTS (SELECT 1 FROM TERCEIROPGTO T WHERE T.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
          "T.CODIGOTERC = C.CODIGOTERC AND T.COMPET = C.COMPET AND T.SEQ = C.SEQTERCEIROPGTO " +
          filtro + ")");
      for (ds->First(); !ds->Eof(); ds->Next())
        comRateio.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), Dia(ds->Fields(2)->AsDateTime()),
                          ds->Fields(3)->AsInteger());
      rateiosLidos = true;
    }
    return comRateio.count({empresa, terc, Dia(compet), seq}) > 0;
  }
  // Leaves the datasets to FecharCursores and `filtro` to AbrirCursores. A new look-up or
  // written-codes field has to be reset here too, or the next run of the same object starts with
  // old data.
  void LimparConsultas() {
    pessoaFisica.clear();
    salarioMinimo.clear();
    porte.clear();
    percEntFinan.clear();
    comPensao.clear();
    pensoesLidas = false;
    comRateio.clear();
    rateiosLidos = false;
    volta = TVolta::Outra;
    brutoDaVolta = false;
    pagamento = {};
    gravados.clear();
    terceiro = {};
    listaDoTerceiro = false;
    novosDoTerceiro.clear();
    naListaDaEmpresa.clear();
    foraDaListaNoInicio.clear();
  }
};

TnmoxOTerceiroPgtoServico::TnmoxOTerceiroPgtoServico() : FCur(std::make_unique<TCursores>()) {}

TnmoxOTerceiroPgtoServico::~TnmoxOTerceiroPgtoServico() {
  DesRegistrarUtilitarios(this);
  if (gCalculadora == this) gCalculadora = nullptr;
}

TnmoxOTerceiroPgtoServico* CalcularTerceiroPgtoServico() { return CriarUtilitarios(gCalculadora); }

// Created at first use. ToJson tests the pointer directly and so reports null, without creating
// one, when nothing asked for it before.
TnAviso& TnmoxOTerceiroPgtoServico::GerenteAviso() {
  if (!FGerenteAviso) FGerenteAviso = std::make_unique<TnAviso>();
  return *FGerenteAviso;
}

// The parsed results are thrown away; what counts is that a bad text raises before the first field
// is assigned, so the earlier selection stays whole.
void TnmoxOTerceiroPgtoServico::Configurar(int codigoGrupoProc, std::string_view codigoEmpresas,
                                           std::string_view codigoTercs, int tipoFiltroData, TDateTime dataInicial,
                                           TDateTime dataFinal, int seq, std::string_view codigoEstabs) {
  // Selection texts are checked here, so a bad one is refused before any work.
  StrToInclusionExV(codigoEmpresas);
  StrToInclusionExV(codigoTercs);
  StrToInclusionExV(codigoEstabs);
  FCodigoGrupoProc = codigoGrupoProc;
  FCodigoEmpresas = std::string(codigoEmpresas);
  FCodigoTercs = std::string(codigoTercs);
  FTipoFiltroData = tipoFiltroData;
  FDataInicial = dataInicial;
  FDataFinal = dataFinal;
  FSeq = seq;
  FCodigoEstabs = std::string(codigoEstabs);
}

// Maps the GPS origin to the code of the gross-value line. The order is not sequential (origin 9
// gives 9004, origin 10 gives 9002), and origin 12 gives 9011 with calculation form 1 and 9012
// otherwise. Origin 1 and unknown ones take the default. A new code must stay inside 9000 to 9013,
// the range the joins and deletes use for gross-value lines.
int TnmoxOTerceiroPgtoServico::PegarServicoGPSOrigem(int gpsOrigem, int formaCalculoIRRF) {
  switch (gpsOrigem) {
    case 2: return 9001;
    case 3: return 9003;
    case 4: return 9005;
    case 5: return 9006;
    case 6: return 9008;
    case 7: return 9009;
    case 8: return 9010;
    case 9: return 9004;
    case 10: return 9002;
    case 11: return 9007;
    case 12: return formaCalculoIRRF == 1 ? 9011 : 9012;
    case 13: return 9013;
    default: return stBrutoPadrao;
  }
}

// --- SQL ------------------------------------------------------------------------

std::string TnmoxOTerceiroPgtoServico::PegarFiltroTerceiroPgto() const {
  // Returns conditions to be appended after an existing one, written for the payment alias T.
  // Every query that uses this text must therefore name TERCEIROPGTO as T and already have a
  // condition in front.
  std::string f;
  f += FilterInterval("T.CODIGOEMPRESA", EmpresasGrupoCalculo(FCodigoGrupoProc, FCodigoEmpresas, true));
  f += FilterInterval("T.CODIGOTERC", FCodigoTercs);
  // Kind 1 filters by competence and kind 2 by payment date, with both bounds included; any other
  // kind sets no date condition. In the same way, a sequence of 0 or less selects all sequences.
  if (FTipoFiltroData == 1)
    f += " AND T.COMPET between " + ValorParaSQL(Data(FDataInicial)) + " AND " + ValorParaSQL(Data(FDataFinal));
  else if (FTipoFiltroData == 2)
    f += " AND T.DATAPGTO between " + ValorParaSQL(Data(FDataInicial)) + " AND " + ValorParaSQL(Data(FDataFinal));
  if (FSeq > 0) f += " AND T.SEQ = " + std::to_string(FSeq);
  f += FilterInterval("T.CODIGOESTAB", FCodigoEstabs);
  return f;
}

std::string TnmoxOTerceiroPgtoServico::PegarSQLTerceiroPgto(std::string_view filtro, bool linhasCalculadas) {
  auto linha = [](const char* alias, const char* condicao) {
    return std::string(" LEFT JOIN TERCEIROPGTOSERVICO ") + alias + " ON " + alias +
           ".CODIGOEMPRESA = T.CODIGOEMPRESA AND " + alias + ".CODIGOTERC = T.CODIGOTERC AND " + alias +
           ".COMPET = T.COMPET AND " + alias + ".SEQ = T.SEQ AND " + alias + ".CODIGOSERVICO + 0 " + condicao;
  };
  // Without the calculated lines (the run deleted them before it reads the
  // payments) their values are 0 and their joins stay out.
  auto valor = [&](const char* alias, const char* coluna) {
    // The column names are the same in both forms, so TMapTerceiroPgto works with either of them.
    return linhasCalculadas ? std::string("COALESCE(") + alias + ".VALOR, 0) AS " + coluna + ", "
                            : std::string("CAST(0 AS NUMERIC(18,2)) AS ") + coluna + ", ";
  };
  auto calculada = [&](const char* alias, const char* condicao) {
    return linhasCalculadas ? linha(alias, condicao) : std::string();
  };
  // Dependants are counted per payment, at its competence.
  return "SELECT T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ, X.NOMETERC, T.CODIGOESTAB, "
         "VB.VALOR AS VALORBRUTO, ISS.VALOR AS VALORISS, T.GPSORIGEM, T.DATAPGTO, " +
         valor("BG", "BASEGPS") + valor("CT", "CONTRIBTERC") + "T.PERCGPS, T.ACRESSAT, " + valor("BI", "BASEIRRF") +
         valor("RI", "RENDIMENTOISENTO") + valor("DI", "DEDUCAOINSS") +
         "(SELECT COUNT(*) FROM TERCEIRODEPENDENTE D WHERE D.CODIGOTERC = T.CODIGOTERC "
         "AND D.DATAINICIOIR <= T.COMPET AND (D.DATAFIMIR IS NULL OR D.DATAFIMIR >= T.COMPET)) AS NUMERODEPENDIR, "
         "T.TIPOPAGAMENTO, X.FORMACALCULOIRRF, T.VALORORIGEMGPS, T.INDOPCCP, T.CODIGOIMPOSTOIRRF, "
         "T.VARIACAOIMPOSTOIRRF, T.VALORDEDUZIRINSSCARNE, T.CODIGOOUTEMP "
         "FROM TERCEIROPGTO T JOIN TERCEIRO X ON X.CODIGOTERC = T.CODIGOTERC" +
         linha("VB", "BETWEEN 9000 AND 9013") + calculada("BG", "= 9066") + linha("ISS", "= 9063") +
         calculada("CT", "= 9057") + calculada("BI", "= 9067") + calculada("RI", "= 9068") +
         calculada("DI", "= 9069") + " WHERE 0 = 0 " + std::string(filtro) +
         " ORDER BY T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ";
}

// EXISTS, and not a join, ties the lines to the selection, so each line comes once. The process,
// amounts, origin and user are selected because ReescreverBruto compares them with what it would
// write.
std::string TnmoxOTerceiroPgtoServico::PegarSQLTerceiroPgtoServico(std::string_view filtro) {
  return "SELECT S.CODIGOEMPRESA, S.CODIGOTERC, S.COMPET, S.SEQ, S.CODIGOSERVICO, S.CODIGOPROCESSOJUDADM, "
         "S.VALOR, S.VALORRETIDO, S.COMPENSACAOSEFIP, S.ORIGEMDADO, S.CODIGOUSUARIO FROM TERCEIROPGTOSERVICO S "
         "WHERE EXISTS (SELECT 1 FROM TERCEIROPGTO T "
         "WHERE T.CODIGOEMPRESA = S.CODIGOEMPRESA AND T.CODIGOTERC = S.CODIGOTERC AND T.COMPET = S.COMPET "
         "AND T.SEQ = S.SEQ " +
         std::string(filtro) + ") ORDER BY S.CODIGOEMPRESA, S.CODIGOTERC, S.COMPET, S.SEQ, S.CODIGOSERVICO";
}

// Narrows the rows roughly, by the selection's dates alone; a date of 0 leaves its condition out.
// Company, provider and the exact overlap with a payment's month are checked later in
// CalculoServicoProcesso.
std::string TnmoxOTerceiroPgtoServico::PegarSQLServicoProcesso() const {
  std::string s =
      "SELECT P.CODIGOEMPRESA, P.CODIGOTERC, P.CODIGOPROCESSOJUDADM, P.DATAINICIAL, P.DATAFINAL, "
      "D.CODIGOSERVICO, D.PERCENTUAL FROM SERVICOPROCESSO P JOIN SERVICOPROCESSODET D "
      "ON D.CODIGOEMPRESA = P.CODIGOEMPRESA AND D.CODIGOTERC = P.CODIGOTERC "
      "AND D.CODIGOPROCESSOJUDADM = P.CODIGOPROCESSOJUDADM AND D.DATAINICIAL = P.DATAINICIAL WHERE 0 = 0";
  if (FDataFinal > 0) s += " AND P.DATAINICIAL <= " + ValorParaSQL(Data(EndOfTheMonth(FDataFinal)));
  if (FDataInicial > 0) s += " AND (P.DATAFINAL IS NULL OR P.DATAFINAL >= " + ValorParaSQL(Data(FDataInicial)) + ")";
  return s + " ORDER BY P.CODIGOEMPRESA, P.CODIGOTERC, P.DATAINICIAL";
}

// --- cursors --------------------------------------------------------------------

void TnmoxOTerceiroPgtoServico::AbrirCursores(bool linhasCalculadas) {
  // Both queries must use the same filter text, which is also kept for the later statements of the
  // run. The lines are a snapshot: ReescreverBruto and the look-up of other discounts depend on
  // seeing them as they were here. Variable and fixed services are just dropped and read again
  // when first needed.
  const std::string filtro = PegarFiltroTerceiroPgto();
  FCur->filtro = filtro;
  FCur->pagamentos = ExecutarSQL(PegarSQLTerceiroPgto(filtro, linhasCalculadas));
  FCur->pagamentos->Map<TMapTerceiroPgto>();
  FCur->servicos = ExecutarSQL(PegarSQLTerceiroPgtoServico(filtro));
  FCur->servicos->SetIndexFieldNames(std::string(kChavePagamento) + ";CODIGOSERVICO");
  FCur->variaveis.reset();
  FCur->fixos.reset();
  FCur->variaveisDoPagamento = false;
}

void TnmoxOTerceiroPgtoServico::FecharCursores() {
  FCur->pagamentos.reset();
  FCur->servicos.reset();
  FCur->processos.reset();
  FCur->variaveis.reset();
  FCur->fixos.reset();
  FCur->variaveisDoPagamento = false;
}

void TnmoxOTerceiroPgtoServico::CarregarServicoProcesso() {
  FCur->processos = ExecutarSQL(PegarSQLServicoProcesso());
  // With the start date in the index, CalculoServicoProcesso meets a provider's processes from the
  // oldest to the newest, which decides which one wins when several match.
  FCur->processos->SetIndexFieldNames("CODIGOEMPRESA;CODIGOTERC;DATAINICIAL");
  FCur->processos->Map<TMapServProcesso>();
}

// An empty table counts as option 1, and so does a value that is no number. The flag governs
// origins 3 and 9: without it they get neither the INSS deduction line nor the simplified IRRF
// discount.
void TnmoxOTerceiroPgtoServico::CarregarOpcaoSistema() {
  auto ds = ExecutarSQL("SELECT DEDUZINSSBCIRRFPGTOTRANSPAUT FROM OPCAOSISTEMA");
  const int opcao = ds->IsEmpty() ? 1 : VarToIntDef(ds->Fields(0)->AsVariant(), 1);
  FPodeGerarServicoDeducaoINSSTransp = opcao == 1;
}

// --- writing ----------------------------------------------------------------------

bool TnmoxOTerceiroPgtoServico::TemServicoVariavel(int codigo) const {
  // Walks the shared dataset and leaves it on another row, so it must not be called from within a
  // loop over `variaveis`.
  if (!FCur->variaveis || !FCur->variaveisDoPagamento) return false;
  for (FCur->variaveis->First(); !FCur->variaveis->Eof(); FCur->variaveis->Next())
    if (FCur->variaveis->FieldByName("CODIGOSERVICO")->AsInteger() == codigo) return true;
  return false;
}

// Returns the value of the first row with the code. A result of 0 can mean either no such service
// or one with value 0, and ControleServicoIRRFSimplificado treats both as not given.
double TnmoxOTerceiroPgtoServico::ValorServicoVariavel(int codigo) const {
  if (!FCur->variaveis || !FCur->variaveisDoPagamento) return 0;
  for (FCur->variaveis->First(); !FCur->variaveis->Eof(); FCur->variaveis->Next())
    if (FCur->variaveis->FieldByName("CODIGOSERVICO")->AsInteger() == codigo)
      return FCur->variaveis->FieldByName("VALOR")->AsFloat();
  return 0;
}

// Looks for the judicial or administrative process that covers a service of the current payment
// and leaves the result in FNumeroProcesso and FValorRetidoProcesso. Both are reset on each call,
// so callers must copy them before the next one; 0 in both means no process.
void TnmoxOTerceiroPgtoServico::CalculoServicoProcesso(int codigo, double valor) {
  FNumeroProcesso = 0;
  FValorRetidoProcesso = 0;
  if (!FCur->processos) CarregarServicoProcesso();
  TnClientDataSet& p = *FCur->processos;
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  const int empresa = pg.CodigoEmpresa->AsInteger(), terc = pg.CodigoTerc->AsInteger();
  const TDateTime compet = DateOf(pg.Compet->AsDateTime());
  // A process counts when it touches the month of the competence. For competence 1 May, one that
  // starts on 20 May is taken, and one that ended on 30 April is not.
  const TDateTime fimMes = DateOf(EndOfTheMonth(compet));
  const bool mp932 = TnUtilMP932::PeriodoValido(compet);
  TMapServProcesso& m = p.Map<TMapServProcesso>();
  p.SetRange({empresa, terc}, {empresa, terc});
  for (p.First(); !p.Eof(); p.Next()) {
    if (m.CodigoServico->AsInteger() != codigo) continue;
    if (DateOf(m.DataInicial->AsDateTime()) > fimMes) continue;
    if (!m.DataFinal->IsNull() && DateOf(m.DataFinal->AsDateTime()) < compet) continue;
    double perc = m.Percentual->AsFloat();
    // In this period the percentage is capped at 0.1, and a missing one counts as 0.1 too: on
    // 200.00 the withheld amount is 0.20. Outside it, a null percentage keeps the value the field
    // reads as.
    if (mp932 && (m.Percentual->IsNull() || perc > 0.1)) perc = 0.1;
    // There is no break after a match, so of several processes the last in index order, the one
    // with the latest start, sets both results. At 50 percent on 200.00 it gives 100.00.
    FValorRetidoProcesso = perc > 0 ? perc / 100.0 * valor : 0;
    FNumeroProcesso = m.CodigoProcessoJudAdm->AsInteger();
  }
  p.CancelRange();
  FValorRetidoProcesso = RoundValor(FValorRetidoProcesso, 2);
}

// Queues the statements that replace one service line of the current payment. A variable service
// with the same code has priority over a calculated or fixed one: false is returned and nothing is
// queued, which InserirServicosFixos uses to keep the amount out of its totals.
bool TnmoxOTerceiroPgtoServico::GravarServico(const TGravarServico& servico, bool servicoVariavel) {
  if (!servicoVariavel && TemServicoVariavel(servico.CodigoServico)) return false;
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  const Variant empresa = pg.CodigoEmpresa->AsInteger(), terc = pg.CodigoTerc->AsInteger();
  const Variant compet = Data(pg.Compet->AsDateTime()), seq = pg.Seq->AsInteger();
  // ControleServicoIRRFSimplificado sums the deductions of the payment out of this list, so
  // CriarServicos has to empty it before each payment.
  if (servico.CodigoServico != stIRRFSimplificado) FListaServicosCalculados.push_back(servico);
  // "+ 0" keeps the line's key index: without statistics the server would
  // rather walk the index by company and service, all the company's lines.
  const std::string chave =
      " WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S AND CODIGOSERVICO + 0 ";
  const int codigo = servico.CodigoServico;
  const bool bruto = codigo >= stBrutoPadrao && codigo <= stBrutoUltimo;
  const TnDMConexao* con = nDMConexao();
  const Variant usuario = con ? con->CodigoUsuario() : 0;
  int linhasBrutas = 0;
  // True means that the existing line stands, as it was or updated, so neither delete nor insert
  // is needed. On false, `linhasBrutas` carries the number of lines found into the decision below.
  if (FCur->volta == TCursores::TVolta::Bruto && bruto && ReescreverBruto(servico, usuario, linhasBrutas)) {
    FListaServicos.push_back(codigo);
    return true;
  }
  // In the calculation the delete stays for 9052, 9053 and 9063, which the run's first statement
  // spares, and for gross-value codes, whose line the earlier pass has written. An old line may be
  // there in both cases, though `gravados` knows nothing of it.
  bool apagar = true;
  if (FCur->volta == TCursores::TVolta::Bruto) {
    // Nothing to delete for a payment without a gross-value line (one with
    // no value is one all the same).
    apagar = linhasBrutas > 0;
  } else if (FCur->volta == TCursores::TVolta::Calculo && !bruto && !Em(codigo, {9052, 9053, 9063})) {
    // The run's first delete took the payment's lines of this code: one is
    // there only when the calculation already wrote it.
    apagar = FCur->gravados.count(codigo) > 0;
  }
  if (apagar && bruto) {
    // A payment has one gross-value line: the one of another GPS origin goes.
    FBlock->AddCommand("DELETE FROM TERCEIROPGTOSERVICO" + chave + "BETWEEN 9000 AND 9013",
                VarArrayOf({empresa, terc, compet, seq}));
  } else if (apagar) {
    FBlock->AddCommand("DELETE FROM TERCEIROPGTOSERVICO" + chave + "= :CODIGO",
                VarArrayOf({empresa, terc, compet, seq, codigo}));
  }
  // The values written here and those compared in ReescreverBruto have to follow the same rules:
  // process 0 is stored as null, amounts have two decimals and ORIGEMDADO is 2. If one side
  // changes alone, unchanged lines would look different, or changed ones equal.
  FBlock->AddCommand(
      "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, "
      "CODIGOPROCESSOJUDADM, VALOR, VALORRETIDO, COMPENSACAOSEFIP, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) "
      "VALUES (:E, :T, :C, :S, :CODIGO, :PROCESSO, :VALOR, :RETIDO, :COMPENSACAO, 2, :USUARIO, :DATAHORA)",
      VarArrayOf({empresa, terc, compet, seq, servico.CodigoServico,
                  servico.CodigoProcessoJudAdm == 0 ? Variant::Null() : Variant(servico.CodigoProcessoJudAdm),
                  RoundValor(servico.ValorBruto, 2), RoundValor(servico.ValorRetido, 2),
                  RoundValor(servico.CompensacaoSefip, 2), usuario, Variant::FromDate(Now())}));
  // Lines of the gross-value pass are not recorded here; LerForaDaListaDaEmpresa finds them in the
  // table instead. `gravados` serves the deletes of this payment, `novosDoTerceiro` the company's
  // service list.
  if (FCur->volta == TCursores::TVolta::Calculo) {
    FCur->gravados.insert(codigo);
    FCur->novosDoTerceiro.insert(codigo);
  }
  // Collects the codes of the whole run, repeated ones included, for the check that
  // ValidaIncidenciaCPSimplificado makes after the commit.
  FListaServicos.push_back(servico.CodigoServico);
  // The item just waits in memory. Nothing is sent until the transaction has been committed, so a
  // rolled-back run does not synchronise its lines.
  if (FEnviarIRRFVroz && servico.CodigoServico == stIRRetido) AdicionarIRRFParaSincronizacaoVroz();
  return true;
}

// Avoids a delete and an insert when the payment has exactly one gross-value line and it already
// has the right code. In `linhas` the caller gets 0, 1 or 2, where 2 stands for more than one;
// with false it must write the line itself.
bool TnmoxOTerceiroPgtoServico::ReescreverBruto(const TGravarServico& servico, const Variant& usuario, int& linhas) {
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  const int empresa = pg.CodigoEmpresa->AsInteger(), terc = pg.CodigoTerc->AsInteger(), seq = pg.Seq->AsInteger();
  const TDateTime compet = DateOf(pg.Compet->AsDateTime());
  // The payment's gross-value lines as the run found them (a payment with
  // several comes once for each and has them deleted and one inserted).
  TnClientDataSet& s = *FCur->servicos;
  linhas = 0;
  bool mesmoCodigo = false, igual = false;
  // The key of the payment is fixed and the service code, last field of the index, spans the
  // gross-value codes, so the range holds just those lines.
  s.SetRange({empresa, terc, Data(compet), seq, static_cast<int>(stBrutoPadrao)},
             {empresa, terc, Data(compet), seq, static_cast<int>(stBrutoUltimo)});
  for (s.First(); !s.Eof(); s.Next()) {
    if (++linhas > 1) break;
    mesmoCodigo = s.FieldByName("CODIGOSERVICO")->AsInteger() == servico.CodigoServico;
    // Amounts are compared as whole cents, because a double such as 10.10 times 100 need not be
    // exactly 1010. A null column counts as different even from 0, so that the update replaces it
    // with a number.
    auto centavos = [](TField* f) { return std::llround(f->AsFloat() * 100); };
    auto mesmoValor = [&](const char* campo, double valor) {
      TField* f = s.FieldByName(campo);
      return !f->IsNull() && centavos(f) == std::llround(RoundValor(valor, 2) * 100);
    };
    TField* processo = s.FieldByName("CODIGOPROCESSOJUDADM");
    TField* origem = s.FieldByName("ORIGEMDADO");
    TField* quem = s.FieldByName("CODIGOUSUARIO");
    igual = (servico.CodigoProcessoJudAdm == 0 ? processo->IsNull()
                                                : !processo->IsNull() &&
                                                      processo->AsInteger() == servico.CodigoProcessoJudAdm) &&
            mesmoValor("VALOR", servico.ValorBruto) && mesmoValor("VALORRETIDO", servico.ValorRetido) &&
            mesmoValor("COMPENSACAOSEFIP", servico.CompensacaoSefip) && !origem->IsNull() &&
            origem->AsInteger() == 2 && !quem->IsNull() && quem->AsInteger() == usuario.AsInteger();
  }
  s.CancelRange();
  if (linhas != 1 || !mesmoCodigo) return false;
  // An identical line is left alone altogether, and so keeps its earlier DATAHORALCTO.
  if (igual) return true;
  FBlock->AddCommand(
      "UPDATE TERCEIROPGTOSERVICO SET CODIGOPROCESSOJUDADM = :PROCESSO, VALOR = :VALOR, VALORRETIDO = :RETIDO, "
      "COMPENSACAOSEFIP = :COMPENSACAO, ORIGEMDADO = 2, CODIGOUSUARIO = :USUARIO, DATAHORALCTO = :DATAHORA "
      "WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S AND CODIGOSERVICO = :CODIGO",
      VarArrayOf({servico.CodigoProcessoJudAdm == 0 ? Variant::Null() : Variant(servico.CodigoProcessoJudAdm),
                  RoundValor(servico.ValorBruto, 2), RoundValor(servico.ValorRetido, 2),
                  RoundValor(servico.CompensacaoSefip, 2), usuario, Variant::FromDate(Now()), empresa, terc,
                  Data(compet), seq, servico.CodigoServico}));
  return true;
}

// The result tells whether there was an amount, not whether a line was queued: when a variable
// service has the code, GravarServico refuses but true still comes back. Callers then go on with
// the calculated amount as their running value. One positive amount of the two is enough.
bool TnmoxOTerceiroPgtoServico::GravarSeTemValor(const TGravarServico& servico) {
  if (servico.ValorBruto <= 0 && servico.ValorRetido <= 0) return false;
  GravarServico(servico, false);
  return true;
}

// Copies what is needed out of the current payment, because the cursor is already closed when the
// queue is sent.
void TnmoxOTerceiroPgtoServico::AdicionarIRRFParaSincronizacaoVroz() {
  if (!FSincronizaVrozIRRF0588) FSincronizaVrozIRRF0588 = std::make_unique<TnMoxSincronizaVrozIRRF0588>();
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  TnIRRF item;
  item.CodigoEmpresa = pg.CodigoEmpresa->AsInteger();
  item.CodigoEstab = pg.CodigoEstab->AsInteger();
  item.CodigoImposto = pg.CodigoImpostoIRRF->AsInteger();
  item.CodigoVariacaoImposto = pg.VariacaoImpostoIRRF->AsInteger();
  item.DataPagamento = DateOf(pg.DataPgto->AsDateTime());
  item.Compet = DateOf(pg.Compet->AsDateTime());
  FSincronizaVrozIRRF0588->Add(item);
}

// --- the calculation of one payment -------------------------------------------------

void TnmoxOTerceiroPgtoServico::ControleServicoGPSOrigem() {
  // Writes the gross-value line from ValorOrigemGPS, the amount held on the payment itself, and
  // not from ValorBruto, which comes from the former line. Only the process number is taken from
  // CalculoServicoProcesso; the withheld amount stays as Limpar left it.
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  FGravarServico.Limpar();
  FGravarServico.TipoGPSOrigem = pg.GPSOrigem->AsInteger();
  FGravarServico.CodigoServico = PegarServicoGPSOrigem(pg.GPSOrigem->AsInteger(), pg.FormaCalculoIRRF->AsInteger());
  FGravarServico.ValorBruto = pg.ValorOrigemGPS->AsFloat();
  CalculoServicoProcesso(FGravarServico.CodigoServico, FGravarServico.ValorBruto);
  FGravarServico.CodigoProcessoJudAdm = FNumeroProcesso;
  GravarServico(FGravarServico, false);
}

namespace {
// Adds a fixed or variable service to the GPS and IRRF totals (incidence 11:
// part of the base; earnings add, discounts subtract).
void TotalizarContribPrevIRRF(const TMapServico& m, double valor, double& totalGPS, double& totalIRRF) {
  const int tipo = m.TipoEvento->AsInteger();
  // Event type 1 adds, 3 subtracts and other types count as 0. A type 3 service of 100.00 with
  // incidence 11 for CP alone lowers the GPS total by 100.00 and leaves the IRRF total as it was.
  const double sinal = tipo == 1 ? 1 : (tipo == 3 ? -1 : 0);
  if (m.IncideSocialCP->AsInteger() == 11) totalGPS += sinal * valor;
  if (m.IncideSocialIRRF->AsInteger() == 11) totalIRRF += sinal * valor;
}
}  // namespace

// Writes the payment's variable services and adds them to both totals. It must run before any
// other line is written, because GravarServico refuses codes that are in the range set here.
void TnmoxOTerceiroPgtoServico::InserirServicosVariaveis(double& totalGPS, double& totalIRRF) {
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  if (!FCur->variaveis) {
    FCur->variaveis = ExecutarSQL(
        "SELECT V.CODIGOEMPRESA, V.CODIGOTERC, V.COMPET, V.SEQ, V.CODIGOSERVICO, V.VALOR, S.TIPOEVENTO, "
        "S.INCIDESOCIALCP, S.INCIDESOCIALIRRF FROM TERCEIROPGTOSERVICOVARIAVEL V "
        "LEFT JOIN SERVICOTERC S ON S.CODIGOSERVICO = V.CODIGOSERVICO WHERE EXISTS (SELECT 1 FROM TERCEIROPGTO T "
        "WHERE T.CODIGOEMPRESA = V.CODIGOEMPRESA AND T.CODIGOTERC = V.CODIGOTERC AND T.COMPET = V.COMPET "
        "AND T.SEQ = V.SEQ " +
        PegarFiltroTerceiroPgto() + ") ORDER BY V.CODIGOEMPRESA, V.CODIGOTERC, V.COMPET, V.SEQ, V.CODIGOSERVICO");
    FCur->variaveis->SetIndexFieldNames(std::string(kChavePagamento) + ";CODIGOSERVICO");
  }
  TnClientDataSet& v = *FCur->variaveis;
  const std::vector<Variant> chave = {pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(),
                                      Data(pg.Compet->AsDateTime()), pg.Seq->AsInteger()};
  // The range is left in force on purpose of the later steps: TemServicoVariavel and
  // ValorServicoVariavel read through it until the next payment.
  v.SetRange(chave, chave);
  FCur->variaveisDoPagamento = true;
  TMapServico& m = v.Map<TMapServico>();
  // The rows are copied before anything is written, so the writing does not depend on the position
  // of the dataset.
  std::vector<std::pair<int, double>> linhas;
  for (v.First(); !v.Eof(); v.Next()) {
    const double valor = m.Valor->AsFloat();
    linhas.emplace_back(m.CodigoServico->AsInteger(), valor);
    TotalizarContribPrevIRRF(m, valor, totalGPS, totalIRRF);
  }
  for (const auto& [codigo, valor] : linhas) {
    FGravarServico.Limpar();
    FGravarServico.CodigoServico = codigo;
    FGravarServico.ValorBruto = valor;
    CalculoServicoProcesso(codigo, valor);
    FGravarServico.CodigoProcessoJudAdm = FNumeroProcesso;
    FGravarServico.ValorRetido = FValorRetidoProcesso;
    // The true skips the check for a variable service; without it each line would find itself in
    // the range and be refused.
    GravarServico(FGravarServico, true);
  }
}

// Writes the fixed services that apply to the payment's GPS origin and competence and adds them to
// both totals. The dataset is read once for all the providers of the selection, whatever their
// dates, so each payment picks its rows here.
void TnmoxOTerceiroPgtoServico::InserirServicosFixos(double& totalGPS, double& totalIRRF) {
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  if (!FCur->fixos) {
    FCur->fixos = ExecutarSQL(
        "SELECT F.CODIGOEMPRESA, F.CODIGOTERC, F.CODIGOSERVICO, F.VALOR, F.COMPETINICIAL, F.COMPETFINAL, "
        "S.TIPOEVENTO, S.INCIDESOCIALCP, S.INCIDESOCIALIRRF, S.ORIGEMGPS FROM TERCEIROSERVICOFIXO F "
        "JOIN SERVICOTERC S ON S.CODIGOSERVICO = F.CODIGOSERVICO WHERE EXISTS (SELECT 1 FROM TERCEIROPGTO T "
        "WHERE T.CODIGOEMPRESA = F.CODIGOEMPRESA AND T.CODIGOTERC = F.CODIGOTERC " +
        PegarFiltroTerceiroPgto() + ") ORDER BY F.CODIGOEMPRESA, F.CODIGOTERC, F.CODIGOSERVICO");
    FCur->fixos->SetIndexFieldNames("CODIGOEMPRESA;CODIGOTERC;CODIGOSERVICO");
  }
  TnClientDataSet& f = *FCur->fixos;
  const int empresa = pg.CodigoEmpresa->AsInteger(), terc = pg.CodigoTerc->AsInteger();
  const TDateTime compet = DateOf(pg.Compet->AsDateTime());
  const int origem = pg.GPSOrigem->AsInteger();
  TMapServico& m = f.Map<TMapServico>();
  struct Linha {
    int codigo;
    double valor;
    int tipo, incCP, incIRRF;
  };
  std::vector<Linha> linhas;
  f.SetRange({empresa, terc}, {empresa, terc});
  for (f.First(); !f.Eof(); f.Next()) {
    if (m.OrigemGPS->AsInteger() != origem) continue;
    // The start is compared with the competence itself, not with the end of its month as for
    // processes. For competence 1 May, a service from 2 May is left out, and one with a null end
    // has no upper limit.
    if (DateOf(m.CompetInicial->AsDateTime()) > compet) continue;
    if (!m.CompetFinal->IsNull() && DateOf(m.CompetFinal->AsDateTime()) < compet) continue;
    linhas.push_back({m.CodigoServico->AsInteger(), m.Valor->AsFloat(), m.TipoEvento->AsInteger(),
                      m.IncideSocialCP->AsInteger(), m.IncideSocialIRRF->AsInteger()});
  }
  f.CancelRange();
  for (const Linha& l : linhas) {
    FGravarServico.Limpar();
    FGravarServico.CodigoServico = l.codigo;
    FGravarServico.ValorBruto = l.valor;
    CalculoServicoProcesso(l.codigo, l.valor);
    FGravarServico.CodigoProcessoJudAdm = FNumeroProcesso;
    FGravarServico.ValorRetido = FValorRetidoProcesso;
    // A variable service of the same code has already been added to the totals, so the fixed one
    // must not be added as well.
    if (!GravarServico(FGravarServico, false)) continue;
    const double sinal = l.tipo == 1 ? 1 : (l.tipo == 3 ? -1 : 0);
    if (l.incCP == 11) totalGPS += sinal * l.valor;
    if (l.incIRRF == 11) totalIRRF += sinal * l.valor;
  }
}

// Does not return. The exception reaches the handler of CriarServicos, which rolls back everything
// and sets FMsgErro anew with its own prefix; the notice added here stays beside the final
// message.
void TnmoxOTerceiroPgtoServico::Falhar(const std::string& mensagem) {
  // The earlier payments' statements first: a failure of theirs is the run's.
  if (FBlock) FBlock->ExecuteBlock();
  GerenteAviso().AddErro(mensagem);
  FMsgErro += mensagem;
  throw Exception(mensagem);
}

// Checks and writes the alimony that step 6 left in FValorPensaoJudCalculada, and brings the split
// rows of CALCULOPENSAOTERC into line. With no amount, no line is written and possible split rows
// are deleted.
void TnmoxOTerceiroPgtoServico::ControleServicoPensaoTerc(double valorBruto, double valorISS) {
  FGravarServico.Limpar();
  FGravarServico.CodigoServico = stPensaoJudicial;
  FGravarServico.ValorBruto = FValorPensaoJudCalculada;
  if (FGravarServico.ValorBruto > 0 && FNumeroBeneficiados == 0) Falhar(kMsgSemBeneficiado);
  // The net amount may reach zero but not fall below it. With gross 1000, ISS 50, contribution 110
  // and other discounts 40, an alimony of 800 passes and 801 fails. FValorIrRetido is still 0 at
  // this point, since the tax is worked out afterwards with the alimony as one of its inputs.
  if (FGravarServico.ValorBruto > 0 && valorBruto - valorISS - FValorContribuicaoTerceiro - FGravarServico.ValorBruto -
                                               FValorOutrosDescontos - FValorIrRetido <
                                           0)
    Falhar(kMsgDescontoMaior);
  CalculoServicoProcesso(FGravarServico.CodigoServico, FGravarServico.ValorBruto);
  FGravarServico.CodigoProcessoJudAdm = FNumeroProcesso;

  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  const Variant chave = VarArrayOf({pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(),
                                    Data(pg.Compet->AsDateTime()), pg.Seq->AsInteger()});
  const char* apagar =
      "DELETE FROM CALCULOPENSAOTERC WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C "
      "AND SEQTERCEIROPGTO = :S";
  // A payment without split rows has nothing to delete.
  const bool temRateio = FCur->TalvezRateio(pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(),
                                            pg.Compet->AsDateTime(), pg.Seq->AsInteger());
  if (FGravarServico.ValorBruto > 0) {
    // Returns before GravarServico, so both the alimony line and the split rows stay untouched.
    // FValorPensaoJudCalculada keeps the calculated amount, which the IRRF steps then use.
    if (FNumeroBeneficiados > 1 && FValorRateadoPensao > 0) return;  // split by the user: kept
    GravarServico(FGravarServico, false);
    FValorPensaoJudCalculada = FGravarServico.ValorBruto;
    // With a single beneficiary the split is known and one row is made for it. With several and
    // nothing split yet, just the line is written and the split is left to be entered.
    if (FNumeroBeneficiados == 1) {
      if (temRateio) FBlock->AddCommand(apagar, chave);
      InsereCalculoPensaoTerceiro();
    }
  } else if (temRateio) {
    FBlock->AddCommand(apagar, chave);
  }
}

void TnmoxOTerceiroPgtoServico::InsereCalculoPensaoTerceiro() {
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  const TDateTime compet = DateOf(pg.Compet->AsDateTime());
  FCur->comRateio.emplace(pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(), Dia(compet), pg.Seq->AsInteger());
  FBlock->AddCommand(
      "INSERT INTO CALCULOPENSAOTERC (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQTERCEIROPGTO, CODIGOBENEF, SEQ, VALOR, "
      "DATAPGTO, ORIGEMDADO) "
      "SELECT T.CODIGOEMPRESA, T.CODIGOTERC, T.COMPET, T.SEQ, P.CODIGOBENEF, 1, S.VALOR, T.DATAPGTO, T.ORIGEMDADO "
      "FROM TERCEIROPGTO T "
      "JOIN PENSAOJUDTERC P ON P.CODIGOEMPRESA = T.CODIGOEMPRESA AND P.CODIGOTERC = T.CODIGOTERC "
      "AND P.DATAINICIAL <= T.COMPET AND (P.DATAFINAL IS NULL OR P.DATAFINAL >= :FIMMES) "
      "JOIN TERCEIROPGTOSERVICO S ON S.CODIGOEMPRESA = T.CODIGOEMPRESA AND S.CODIGOTERC = T.CODIGOTERC "
      "AND S.COMPET = T.COMPET AND S.SEQ = T.SEQ AND S.CODIGOSERVICO = 9053 "
      "WHERE T.CODIGOEMPRESA = :E AND T.CODIGOTERC = :T AND T.COMPET = :C AND T.SEQ = :S",
      VarArrayOf({Data(EndOfTheMonth(compet)), pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(),
                  Data(compet), pg.Seq->AsInteger()}));
}

// Works out the part of the simplified IRRF discount that exceeds the ordinary deductions. The
// total is set to 0 first, so that each early return leaves 0 for ControleServicoIRRetido, not the
// amount of the previous payment.
void TnmoxOTerceiroPgtoServico::ControleServicoIRRFSimplificado() {
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  FTotalValorIRRFSimplificado = 0;
  const int origem = pg.GPSOrigem->AsInteger();
  const int forma = pg.FormaCalculoIRRF->AsInteger();
  const TDateTime dataPgto = DateOf(pg.DataPgto->AsDateTime());
  if (dataPgto < EncodeDate(2023, 5, 1)) return;
  if (!Em(forma, {2, 3, 4})) return;
  // Origins 3 and 9 depend on the system option read by CarregarOpcaoSistema; the others listed
  // qualify without it.
  if (!((Em(origem, {3, 9}) && FPodeGerarServicoDeducaoINSSTransp) || Em(origem, {1, 4, 7, 8, 12, 13}))) return;

  // A value given as a variable service replaces the calculation; it is worked out only when that
  // value is 0.
  double valor = ValorServicoVariavel(stIRRFSimplificado);
  if (valor == 0) {
    double deducoes = 0;
    if (!FListaServicosCalculados.empty()) {
      for (const TGravarServico& s : FListaServicosCalculados)
        if (Em(s.CodigoServico, {stPensaoJudicial, stDeducaoINSS, stINSSCarne})) deducoes += s.ValorBruto;
      // Called here just for the deductions it returns, with 0 in the place of the simplified
      // discount, which is not known yet. ControleServicoIRRetido calls it again with the final
      // amount.
      const auto ir = PegarValorIRRetidoTerc(
          pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(), pg.Seq->AsInteger(), origem,
          pg.NumeroDependIR->AsInteger(), pg.Compet->AsDateTime(), dataPgto, FValorBaseIRRF,
          FValorPensaoJudCalculada, FValorDeducaoINSS, FValorContribuicaoTerceiro, 0, 0, 0, 0, 0);
      deducoes += ir->Deducao1 + ir->Deducao2 + ir->Deducao3;
    }
    deducoes += pg.NumeroDependIR->AsInteger() * VarToFloatDef(PegarCampoTabelaIRRF("DEDUCAODEPEND", dataPgto), 0);
    // With an allowance of 500 and deductions of 300 the line is 200. With deductions of 600 the
    // result is -100, and no line is written because the ordinary deductions are the better ones.
    valor = RoundValor(VarToFloatDef(PegarCampoTabelaIRRF("DeducaoSimplificada", dataPgto), 0) - deducoes, 2);
  }
  if (valor <= 0) return;
  FGravarServico.Limpar();
  FGravarServico.CodigoServico = stIRRFSimplificado;
  FGravarServico.ValorBruto = valor;
  GravarServico(FGravarServico, false);
  // Set even if GravarServico refused the line. That happens when the value came from a variable
  // service, whose own line is already written, and the tax must still take the amount into
  // account.
  FTotalValorIRRFSimplificado = valor;
}

// Calculates the tax withheld from the IRRF base of step 11. Without a positive base nothing is
// written, and FValorIrRetido and FValorFaixaIRRF stay at the 0 set at the start of the payment.
void TnmoxOTerceiroPgtoServico::ControleServicoIRRetido() {
  if (FValorBaseIRRF <= 0) return;
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  const int origem = pg.GPSOrigem->AsInteger();
  const auto ir = PegarValorIRRetidoTerc(
      pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(), pg.Seq->AsInteger(), origem,
      pg.NumeroDependIR->AsInteger(), pg.Compet->AsDateTime(), DateOf(pg.DataPgto->AsDateTime()), FValorBaseIRRF,
      FValorPensaoJudCalculada, FValorDeducaoINSS, FValorContribuicaoTerceiro, 0, 0, 0, 0,
      FTotalValorIRRFSimplificado);
  // Origin 12 with calculation form 1, the case with gross-value code 9011, gets no withheld-tax
  // line and no band.
  if (origem == 12 && pg.FormaCalculoIRRF->AsInteger() == 1) return;
  FGravarServico.Limpar();
  FGravarServico.CodigoServico = stIRRetido;
  FGravarServico.ValorBruto = ir->ValorIRRetido;
  CalculoServicoProcesso(stIRRetido, FGravarServico.ValorBruto);
  FGravarServico.CodigoProcessoJudAdm = FNumeroProcesso;
  FGravarServico.ValorRetido = FValorRetidoProcesso;
  // The band is taken over only together with an amount. Otherwise it stays 0, step 22 sends no
  // update, and the payment keeps the band 0 given to the whole selection.
  if (GravarSeTemValor(FGravarServico)) {
    FValorIrRetido = ir->ValorIRRetido;
    FValorFaixaIRRF = ir->FaixaIRRF;
  }
}

// Adds the service codes a company uses for the first time to its list, skipping the statement
// when nothing is missing. If one provider brings code 9066 into the list, the next provider of
// the company with the same code needs no statement, because `naListaDaEmpresa` already has it.
void TnmoxOTerceiroPgtoServico::InserirServicoTercEmpresa() {
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  const int empresa = pg.CodigoEmpresa->AsInteger(), terc = pg.CodigoTerc->AsInteger();
  std::set<int>& lista = FCur->naListaDaEmpresa[empresa];
  // The statement adds the provider's codes the list lacks: those its lines
  // had when the calculation began (until its first statement) and those
  // written since. None missing, it would add nothing.
  const std::set<int>* doInicio = nullptr;
  // The codes found at the start matter for the provider's first payment alone; after that they
  // are in the list.
  if (!FCur->listaDoTerceiro) {
    auto it = FCur->foraDaListaNoInicio.find({empresa, terc});
    if (it != FCur->foraDaListaNoInicio.end()) doInicio = &it->second;
  }
  auto falta = [&](int c) { return !ForaDaListaDaEmpresa(c) && lista.count(c) == 0; };
  const bool precisa = std::any_of(FCur->novosDoTerceiro.begin(), FCur->novosDoTerceiro.end(), falta) ||
                       (doInicio && std::any_of(doInicio->begin(), doInicio->end(), falta));
  FCur->listaDoTerceiro = true;
  if (!precisa) {
    FCur->novosDoTerceiro.clear();
    return;
  }
  // After it the list has every code of the provider's lines.
  for (int c : FCur->novosDoTerceiro)
    if (!ForaDaListaDaEmpresa(c)) lista.insert(c);
  // Needs no filter for the excluded codes, since LerForaDaListaDaEmpresa already leaves them out
  // of its query.
  if (doInicio) lista.insert(doInicio->begin(), doInicio->end());
  FCur->novosDoTerceiro.clear();
  // New rows start at the competence of the payment at hand. GROUP BY makes one row of a code that
  // the provider has in several payments, and NOT EXISTS protects codes already listed.
  FBlock->AddCommand(
      "INSERT INTO SERVICOTERCEMPRESA (CODIGOEMPRESA, CODIGOSERVICO, DATAINICIAL, STATUS) "
      "SELECT S.CODIGOEMPRESA, S.CODIGOSERVICO, CAST(:COMPET AS DATE), 1 FROM TERCEIROPGTOSERVICO S "
      "WHERE S.CODIGOEMPRESA = :E AND S.CODIGOTERC = :T AND S.CODIGOSERVICO NOT IN (9062, 9054, 9055, 9056) "
      "AND NOT EXISTS (SELECT 1 FROM SERVICOTERCEMPRESA X WHERE X.CODIGOEMPRESA = S.CODIGOEMPRESA "
      "AND X.CODIGOSERVICO = S.CODIGOSERVICO) GROUP BY S.CODIGOEMPRESA, S.CODIGOSERVICO",
      VarArrayOf({Data(pg.Compet->AsDateTime()), pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger()}));
}

// Has to run after the gross-value lines were executed and before the calculation writes: those
// lines are not recorded in `novosDoTerceiro` and are found here or not at all. The condition
// matches company and provider but not the payment, as the insert of InserirServicoTercEmpresa
// covers all the provider's lines.
void TnmoxOTerceiroPgtoServico::LerForaDaListaDaEmpresa() {
  auto ds = ExecutarSQL(
      "SELECT DISTINCT S.CODIGOEMPRESA, S.CODIGOTERC, S.CODIGOSERVICO FROM TERCEIROPGTOSERVICO S "
      "WHERE S.CODIGOSERVICO NOT IN (9062, 9054, 9055, 9056) AND NOT EXISTS (SELECT 1 FROM SERVICOTERCEMPRESA X "
      "WHERE X.CODIGOEMPRESA = S.CODIGOEMPRESA AND X.CODIGOSERVICO = S.CODIGOSERVICO) AND EXISTS (SELECT 1 FROM "
      "TERCEIROPGTO T WHERE T.CODIGOEMPRESA = S.CODIGOEMPRESA AND T.CODIGOTERC = S.CODIGOTERC " +
      FCur->filtro + ")");
  for (ds->First(); !ds->Eof(); ds->Next())
    FCur->foraDaListaNoInicio[{ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger()}].insert(
        ds->Fields(2)->AsInteger());
}

// Calculates one payment in numbered steps whose order carries the data: the GPS base feeds the
// alimony, the contribution and the company's part; the contribution feeds the INSS deduction; the
// IRRF base feeds the exempt income and the tax. FCur->NovoPagamento must have been called for the
// payment first.
void TnmoxOTerceiroPgtoServico::CriarServicosTerceiroPgto() {
  TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
  const int empresa = pg.CodigoEmpresa->AsInteger(), terc = pg.CodigoTerc->AsInteger();
  const int estab = pg.CodigoEstab->AsInteger(), seq = pg.Seq->AsInteger();
  const TDateTime compet = DateOf(pg.Compet->AsDateTime());
  const int origem = pg.GPSOrigem->AsInteger();
  const int tipoPagamento = pg.TipoPagamento->AsInteger();
  // The gross-value pass wrote the value as the column holds it; read back
  // it is the value read.
  const bool temBruto = FCur->brutoDaVolta || !pg.ValorBruto->IsNull();
  const double bruto = FCur->brutoDaVolta ? pg.ValorOrigemGPS->AsFloat() : pg.ValorBruto->AsFloat();
  const bool pessoaFisica = FCur->PessoaFisica(empresa);
  const int codigoBruto = PegarServicoGPSOrigem(origem, pg.FormaCalculoIRRF->AsInteger());

  // 1. Running values of the payment.
  FValorBaseGPS = pg.BaseGPS->AsFloat();
  // CriarServicos opens the cursor without the calculated lines, so the contribution, the bases
  // and the exempt income start at 0. A step that writes no line leaves its value there, and later
  // steps read that as nothing calculated.
  FValorContribuicaoTerceiro = pg.ContribTerc->AsFloat();
  FValorBaseIRRF = pg.BaseIRRF->AsFloat();
  FValorRendimentoIsento = pg.RendimentoIsento->AsFloat();
  FValorDeduzirINSSCarne = pg.ValorDeduzirINSSCarne->AsFloat();
  FValorDeducaoINSS = FValorContribuicaoTerceiro;
  FValorIrRetido = 0;
  FValorFaixaIRRF = 0;
  FTotalBaseGPSServicoFixoVariavel = 0;
  FTotalBaseIRRFServicoFixoVariavel = 0;
  FPercEntFinan = 0;
  FValorOutrosDescontos = 0;
  // Comes from the lines as they were read; the run's first delete spares this code, so the amount
  // is still valid.
  if (FCur->servicos->FindKey({empresa, terc, Data(compet), seq, static_cast<int>(stOutrosDescontos)}))
    FValorOutrosDescontos = FCur->servicos->FieldByName("VALOR")->AsFloat();
  const bool temPensao = FCur->TemPensao(empresa, terc);
  FNumeroBeneficiados = temPensao ? PegarNumeroBeneficiadosPensaoJudicialTerc(empresa, terc, compet) : 0;

  // 2. Variable services (only for a payment that has its gross-value line).
  double& TG = FTotalBaseGPSServicoFixoVariavel;
  double& TI = FTotalBaseIRRFServicoFixoVariavel;
  // Must be reset even if step 2 is skipped: `variaveis` may still be ranged on the previous
  // payment, whose codes would then block lines of this one.
  FCur->variaveisDoPagamento = false;
  if (temBruto) InserirServicosVariaveis(TG, TI);

  // 3. Exemption limit: five minimum wages.
  const double limiteIsencao = 5 * FCur->SalarioMinimo(terc, compet);

  // 4. Fixed services of the payment's GPS origin.
  InserirServicosFixos(TG, TI);

  // Writes one calculated line. `valor` is the amount of the line, while `baseProcesso` is what
  // the process percentage is applied to, and the two can differ. After a true result
  // FGravarServico.ValorBruto still holds the rounded amount, which the steps copy into their
  // running values.
  auto linha = [this](int codigo, double valor, bool comRetido, double baseProcesso) {
    FGravarServico.Limpar();
    FGravarServico.TipoGPSOrigem = FCur->pagamentos->Map<TMapTerceiroPgto>().GPSOrigem->AsInteger();
    FGravarServico.CodigoServico = codigo;
    FGravarServico.ValorBruto = RoundValor(valor, 2);
    CalculoServicoProcesso(codigo, baseProcesso);
    FGravarServico.CodigoProcessoJudAdm = FNumeroProcesso;
    if (comRetido) FGravarServico.ValorRetido = FValorRetidoProcesso;
    return GravarSeTemValor(FGravarServico);
  };
  auto linhaSobre = [&linha](int codigo, double valor, bool comRetido) {
    return linha(codigo, valor, comRetido, RoundValor(valor, 2));
  };

  // 5. GPS base.
  if (OrigemTemBaseGPS(origem)) {
    // Origins 3 and 9 contribute on 20 percent: gross 1000 with services of 100 gives 220, where
    // the other origins get 1100. A base that is not positive writes no line and leaves
    // FValorBaseGPS as it was read.
    const double base = Em(origem, {3, 9}) ? (bruto + TG) * 0.2 : bruto + TG;
    if (linhaSobre(stBaseGPS, base, false)) FValorBaseGPS = FGravarServico.ValorBruto;
  }

  // 6. Alimony and the amount already split among the beneficiaries.
  {
    // An origin that should have a GPS base but got none gives 0, not the gross value. The
    // fallback to gross plus services is for origins without such a base.
    const double basePensao = FValorBaseGPS > 0 ? FValorBaseGPS : (OrigemTemBaseGPS(origem) ? 0 : bruto + TG);
    // Negative results are raised to 0, and a provider without alimony rows skips the calculation.
    FValorPensaoJudCalculada =
        temPensao ? std::max(0.0, PegarPensaoJudicialTerc(empresa, terc, compet, basePensao)) : 0.0;
    FValorRateadoPensao = 0;
    if (FCur->TalvezRateio(empresa, terc, compet, seq)) {
      auto ds = ExecutarSQL(
          "SELECT SUM(VALOR) AS TOTAL FROM CALCULOPENSAOTERC WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T "
          "AND COMPET = :C AND SEQTERCEIROPGTO = :S",
          VarArrayOf({empresa, terc, Data(compet), seq}));
      FValorRateadoPensao = ds->IsEmpty() ? 0 : ds->Fields(0)->AsFloat();
    }
  }

  // 7. Financial-entity percentage of the company's GPS table.
  if (FPercEntFinan == 0) FPercEntFinan = FCur->PercEntFinan(empresa, EndOfTheMonth(compet));

  const bool origemINSS = Em(origem, {1, 3, 4, 6, 7, 8, 9, 12, 13});
  // 8. The provider's INSS contribution.
  if (origemINSS && !pessoaFisica) {
    // Must follow step 5, whose base it uses. Origins 4, 6, 7, 8, 12 and 13 do not go through that
    // step, so for them the base passed is the one read with the payment.
    if (linhaSobre(stContribTerceiro, PegarValorContribTerc(terc, compet, FValorBaseGPS, 0, 0), false))
      FValorContribuicaoTerceiro = FGravarServico.ValorBruto;
  }
  // 9. The contribution as a deduction of the IRRF base.
  if (origemINSS && !pessoaFisica && (!Em(origem, {3, 9}) || FPodeGerarServicoDeducaoINSSTransp)) {
    if (linhaSobre(stDeducaoINSS, FValorContribuicaoTerceiro, true)) FValorDeducaoINSS = FGravarServico.ValorBruto;
  }
  // 10. INSS already paid by the provider.
  if (Em(origem, {4, 12, 13}) && !pessoaFisica && codigoBruto != 9011) {
    // Replaces the deduction left by step 9. When both steps have an amount, this one is what the
    // IRRF calculation receives as FValorDeducaoINSS.
    if (linhaSobre(stINSSCarne, FValorDeduzirINSSCarne, true)) FValorDeducaoINSS = FGravarServico.ValorBruto;
  }
  // 11. IRRF base.
  if (Em(origem, {1, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13})) {
    double base = 0;
    switch (origem) {
      // Swaps the services that count for GPS for those that count for IRRF. With gross 1000, 100
      // for GPS and 50 for IRRF, the GPS base is 1100 and this one 1050.
      case 1: base = FValorBaseGPS - TG + TI; break;
      // The taxable share is 40 percent for competences before 2013 and 10 percent from January
      // 2013 on: 1000 gives 400 or 100.
      case 3: base = (bruto + TI) * (compet < EncodeDate(2013, 1, 1) ? 0.4 : 0.1); break;
      case 4: case 8: case 12: case 13: base = bruto + TI; break;
      case 6: case 7:
        // Only what exceeds the limit is taxed. With a limit of 5000, a total of 6000 gives 1000
        // and one of 4500 gives 0; a limit of 0, when no minimum wage is known, also gives 0.
        base = (limiteIsencao > 0 && limiteIsencao < bruto + TI) ? bruto + TI - limiteIsencao : 0;
        break;
      case 9: base = (bruto + TI) * 0.6; break;
      default: base = 0; break;  // 5 and 11
    }
    if (linhaSobre(stBaseIRRF, base, false)) FValorBaseIRRF = FGravarServico.ValorBruto;
  }
  // 12. Exempt income.
  if (Em(origem, {3, 5, 6, 7, 9, 11})) {
    double isento = 0;
    // For origins 3 and 9 the exempt part is what the IRRF base leaves over, so step 11 must come
    // first: gross 1000 with base 100 gives 900. For 5 and 11 it is the whole gross value, and for
    // 6 and 7 the gross value up to the limit.
    if (Em(origem, {3, 9})) isento = bruto - FValorBaseIRRF;
    else if (Em(origem, {5, 11})) isento = bruto;
    else isento = (limiteIsencao > 0 && limiteIsencao < bruto) ? limiteIsencao : bruto;
    if (linhaSobre(stRendimentoIsento, isento, false)) FValorRendimentoIsento = FGravarServico.ValorBruto;
  }
  // 13-14. Transport reductions.
  if (origem == 3) {
    // The line holds 80 percent of the gross value, but the process percentage applies to the full
    // amount. With gross 1000 and a process at 50 percent, the line is 800 and the withheld amount
    // 500.
    linha(stReducaoINSSFrete, bruto * 0.8, true, bruto);
    linhaSobre(stReducaoIRRFFrete, FValorRendimentoIsento, true);
  }
  if (origem == 9) {
    linha(stReducaoINSSPassageiro, bruto * 0.8, true, bruto);
    linhaSobre(stReducaoIRRFPassageiro, FValorRendimentoIsento, true);
  }
  // 15-16. SEST and SENAT (halved in the Sistema S reduction period).
  if (Em(origem, {3, 9}) && !pessoaFisica) {
    const bool mp932 = TnUtilMP932::PeriodoValido(compet);
    // On a base of 1000 this gives 15.00, or 7.50 in the reduced period, and the SENAT line below
    // 10.00 or 5.00. The process percentage is applied to the base, not to the contribution.
    linha(stSEST, FValorBaseGPS * (mp932 ? 0.75 : 1.5) / 100.0, true, FValorBaseGPS);
    linha(stSENAT, FValorBaseGPS * (mp932 ? 0.5 : 1.0) / 100.0, true, FValorBaseGPS);
  }
  // 17. The company's INSS part.
  {
    // The financial-entity percentage is added to the company's own before the base is multiplied:
    // 20 and 2.5 on a base of 1000 give 225.00.
    const double perc =
        PegarPercParteEmpresa(empresa, estab, compet, pg.CodigoOutEmp->AsInteger(), FCur->Porte(empresa, compet), "",
                              false) +
        FPercEntFinan;
    linha(stParteEmpresa, Dividir(FValorBaseGPS * perc, 100.0), true, FValorBaseGPS);
  }
  // 18. Rural-producer contributions.
  const int indOpcCP = pg.IndOpcCP->AsInteger();
  if (indOpcCP != 2 && !pessoaFisica)
    linha(stCpEmpProdutorRural, CalcularValorCpEmpPagamento(bruto, compet, tipoPagamento), true, bruto);
  if (indOpcCP != 2) linha(stRATProdutorRural, CalcularValorRATPagamento(bruto, tipoPagamento), true, bruto);
  // Unlike the two lines above, this one does not depend on `indOpcCP` or on the company being a
  // natural person.
  linha(stSENARProdutorRural, CalcularValorSENARPagamento(compet, origem, bruto, tipoPagamento), true, bruto);
  // 19. Alimony.
  ControleServicoPensaoTerc(bruto, pg.ValorISS->AsFloat());
  // 20. Simplified discount; 21. IRRF withheld.
  ControleServicoIRRFSimplificado();
  // Has to be the last of the three: it deducts the alimony of step 19 and the simplified discount
  // of step 20.
  ControleServicoIRRetido();
  // 22. The payment's IRRF band; its eSocial events are to be generated again
  // (the run set band 0 on all its payments before the first).
  if (FValorFaixaIRRF != 0)
    FBlock->AddCommand(
      "UPDATE TERCEIROPGTO SET FAIXAIRRF = :F, GEROUTRANSACAOESOCIAL1200 = '0', GEROUTRANSACAOESOCIAL1210 = '0' "
      "WHERE CODIGOEMPRESA = :E AND CODIGOTERC = :T AND COMPET = :C AND SEQ = :S",
      VarArrayOf({FValorFaixaIRRF, empresa, terc, Data(compet), seq}));
}

// --- runs -------------------------------------------------------------------------

void TnmoxOTerceiroPgtoServico::CriarServicoBase() {
  // Writes the gross-value line of the first payment of the selection, in order of company,
  // provider, competence and sequence. Unlike CriarServicos it adds no notice on failure: it rolls
  // back, frees its state and passes the exception on.
  TnDMConexao* con = nDMConexao();
  FCur->volta = TCursores::TVolta::Outra;
  AbrirCursores();
  FBlock = NovoBloco();
  try {
    if (con) con->StartTransaction(1);
    if (!FCur->pagamentos->IsEmpty()) {
      FCur->pagamentos->First();
      ControleServicoGPSOrigem();
    }
    FBlock->ExecuteBlock();
    if (con) con->Commit(1);
  } catch (...) {
    // The transaction may not have been started, or may have ended already, when the exception
    // arrives, so it is tested before the rollback.
    if (con && con->InTransaction(1)) con->RollBack(1);
    FBlock.reset();
    FecharCursores();
    throw;
  }
  FBlock.reset();
  FecharCursores();
}

// Recalculates the whole selection in one transaction: either all the payments get their lines or
// none does. Standard exceptions do not leave this part; the caller learns of a failure from
// FMsgErro and the notices.
void TnmoxOTerceiroPgtoServico::CriarServicos() {
  GerenteAviso().LimparTodosOsAvisos();
  FTotalValorIRRFSimplificado = 0;
  FMsgErro.clear();
  TnModoSaver conversao(TnModo::PodeOnSQLConverte, false);
  TnDMConexao* con = nDMConexao();
  FCur->LimparConsultas();
  try {
    FBlock = NovoBloco(true);
    if (con) con->StartTransaction(1);
    // The lines wait and go in bulk; a failure among them raises before the commit.
    TAdiamentoGravacao adiamento(con);
    // Lines the run writes again go; the gross value, other discounts, ISS and
    // alimony stay.
    FListaServicosCalculados.clear();
    FListaServicos.clear();
    // Must be executed before the cursors open. AbrirCursores(false) reports the calculated
    // amounts as 0 because these lines are gone, and GravarServico leaves out its own deletes in
    // the calculation for the same reason. The list of spared codes has to match the one tested
    // there.
    FBlock->AddCommand(
        "DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOSERVICO NOT BETWEEN 9000 AND 9013 "
        "AND CODIGOSERVICO NOT IN (9052, 9063, 9053) AND EXISTS (SELECT 1 FROM TERCEIROPGTO T "
        "WHERE T.CODIGOEMPRESA = TERCEIROPGTOSERVICO.CODIGOEMPRESA AND T.CODIGOTERC = TERCEIROPGTOSERVICO.CODIGOTERC "
        "AND T.COMPET = TERCEIROPGTOSERVICO.COMPET AND T.SEQ = TERCEIROPGTOSERVICO.SEQ " +
        PegarFiltroTerceiroPgto() + ")");
    FBlock->ExecuteBlock();
    // The gross-value line of every payment.
    AbrirCursores(false);
    // Set after the cursors are open, since in this mode GravarServico judges by the lines just
    // read.
    FCur->volta = TCursores::TVolta::Bruto;
    for (FCur->pagamentos->First(); !FCur->pagamentos->Eof(); FCur->pagamentos->Next()) ControleServicoGPSOrigem();
    FBlock->ExecuteBlock();
    const bool muitos = FCur->pagamentos->RecordCount() >= kPagamentosEstatisticas;
    // PostgreSQL: statistics of the tables as the run filled them (its own
    // rows count). Analysed while (nearly) empty, the planner takes the
    // thousands of payments and lines for a few and joins the payments'
    // cursor to each line kind row by row.
    if (muitos && con && con->PegarTipoCon() == TTipoCon::PostgreSQL)
      con->ExecuteDirect("ANALYZE TERCEIROPGTO, TERCEIROPGTOSERVICO");

    // The payments as read stand for the calculation: the pass changed only
    // their gross-value lines (one each now, of the value of its GPS origin);
    // the other discounts read with them stay.
    CarregarOpcaoSistema();
    CarregarServicoProcesso();
    FCur->brutoDaVolta = true;
    // Every payment read: band 0 and eSocial events to generate again; the
    // payments with a band get theirs as they are calculated.
    FBlock->AddCommand(
        "UPDATE TERCEIROPGTO T SET FAIXAIRRF = 0, GEROUTRANSACAOESOCIAL1200 = '0', GEROUTRANSACAOESOCIAL1210 = '0' "
        "WHERE EXISTS (SELECT 1 FROM TERCEIRO X WHERE X.CODIGOTERC = T.CODIGOTERC) " +
        FCur->filtro);
    // The reset to band 0 has to go ahead of the updates of step 22, or it would wipe out the
    // bands the payments have just received.
    FBlock->ExecuteBlock();
    LerForaDaListaDaEmpresa();
    FCur->volta = TCursores::TVolta::Calculo;
    std::tuple<int, int, std::int64_t, int> anterior{};
    bool primeiro = true;
    for (FCur->pagamentos->First(); !FCur->pagamentos->Eof(); FCur->pagamentos->Next()) {
      TMapTerceiroPgto& pg = FCur->pagamentos->Map<TMapTerceiroPgto>();
      // A payment read once for each of its former gross-value lines is calculated once.
      const auto chave = std::make_tuple(pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(),
                                         Dia(pg.Compet->AsDateTime()), pg.Seq->AsInteger());
      // The cursor is sorted by the payment's key, so repeated rows are neighbours and comparing
      // with the previous key is enough. `primeiro` keeps the empty initial key from being taken
      // for a payment.
      if (!primeiro && chave == anterior) continue;
      primeiro = false;
      anterior = chave;
      FListaServicosCalculados.clear();
      FCur->NovoPagamento(pg.CodigoEmpresa->AsInteger(), pg.CodigoTerc->AsInteger(), pg.Compet->AsDateTime(),
                          pg.Seq->AsInteger());
      CriarServicosTerceiroPgto();
      InserirServicoTercEmpresa();
      // The payment's statements wait in the batch, in order, with the next
      // payments' (run at the batch's size and after the last): the loop
      // reads nothing they write, and many rows of one text go together.
    }
    FBlock->ExecuteBlock();
    FecharCursores();
    FCur->volta = TCursores::TVolta::Outra;
    FCur->brutoDaVolta = false;
    // Sends the statements still waiting. It must come before the commit so that an error among
    // them still leads to the rollback.
    adiamento.Concluir();
    if (con) con->Commit(1);
  } catch (const std::exception& e) {
    // By now unwinding has already ended the scope of `adiamento`. The state is put back so that
    // the object can run again, and the message replaces one that Falhar may have left.
    FCur->volta = TCursores::TVolta::Outra;
    FCur->brutoDaVolta = false;
    if (con && con->InTransaction(1)) con->RollBack(1);
    FecharCursores();
    FBlock.reset();
    FMsgErro = std::string("Não foi possível calcular. Erro: ") + e.what();
    GerenteAviso().AddMensagemFinal(ntMsgErro, FMsgErro);
    return;
  }
  FBlock.reset();

  // After the commit: what goes wrong here is reported, the lines stay.
  try {
    ValidaIncidenciaCPSimplificado();
  } catch (const std::exception& e) {
    GerenteAviso().AddAviso(e.what());
  }
  SincronizarVrozIRRF0588();
  GerenteAviso().AddMensagemFinal(ntMsgInformacao, "Cálculo concluído com sucesso.");
}

void TnmoxOTerceiroPgtoServico::ValidaIncidenciaCPSimplificado() {
  if (!EhLeiauteSimplicadoOpcaoSistema()) return;
  std::vector<int> codigos = FListaServicos;
  // Sorting comes first because std::unique removes only neighbouring repeats; each payment of the
  // run added its codes again.
  std::sort(codigos.begin(), codigos.end());
  codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
  auto ds = ExecutarSQL(PegarSQLIncidenciaESocialServicos(MontarFiltroPorLista("CODIGOSERVICO", codigos)));
  std::vector<std::string> linhas;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!EhIncidenciaCPValidaLeiauteSimplificado(ds->FieldByName("INCIDESOCIALCP")->AsInteger()))
      linhas.push_back(Format("Serviço: %d - %s", {ds->FieldByName("CODIGOSERVICO")->AsInteger(),
                                                     ds->FieldByName("DESCRSERVICO")->AsString()}));
  // The title is added only when at least one service follows it, so a run without findings gives
  // no warning.
  if (linhas.empty()) return;
  GerenteAviso().AddTituloMensagem(
      "Foram identificados serviços que utilizam incidência tributária Previdência Social 23,24 e/ou 61 que foram "
      "descontinuadas, revise pois o evento S-1200/S-1250 será rejeitado.",
      ntMsgAviso);
  for (const std::string& l : linhas) GerenteAviso().AddAviso(l);
}

// Sends the queued IRRF items after the commit. The queue object does not exist when no
// withheld-tax line was queued, and then nothing is shown.
void TnmoxOTerceiroPgtoServico::SincronizarVrozIRRF0588() {
  if (!FSincronizaVrozIRRF0588 || !FSincronizaVrozIRRF0588->PodeSincronizar()) return;
  const std::string titulo = "Sincronização Tovaris Vroz (IRRF 0588).";
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.ConfigurarProgressoTotal(2, "Sincronizando Tovaris Vroz (IRRF 0588), Aguarde...");
  progresso.IncProgressoTotal();
  try {
    FSincronizaVrozIRRF0588->Sincronizar([this, &titulo](int empresa, int estab, const std::string&,
                                                         const std::string& mensagem, bool sincronizado,
                                                         const std::vector<std::string>& erros, TDateTime) {
      // Successful items pass in silence. A failed one is reported twice: in the notices, under
      // its company and establishment, and in a dialog with all its errors together.
      if (sincronizado) return;
      std::string texto = titulo + "\r\n" + mensagem;
      for (const std::string& e : erros) texto += "\r\n" + e;
      GerenteAviso().Add(ntMsgAviso, titulo + " " + mensagem, empresa, estab);
      for (const std::string& e : erros) GerenteAviso().Add(ntMsgAviso, e, empresa, estab);
      nMessageDlg(texto, mtWarning, {"OK"});
    });
  } catch (const std::exception& e) {
    // The lines are committed; the queue keeps what was not sent.
    GerenteAviso().AddErro(titulo + " " + e.what());
  }
  // Also reached after a standard exception, which the handler above turns into a notice, so the
  // progress display does not stay open.
  progresso.IncProgressoTotal();
  progresso.Esconder();
}

std::string TnmoxOTerceiroPgtoServico::ToJson() const {
  nlohmann::ordered_json j;
  j["EnviarIRRFVroz"] = FEnviarIRRFVroz;
  j["MsgErro"] = FMsgErro;
  // The notices are already JSON text; they are parsed so that they nest as an object and not as a
  // quoted string.
  j["GerenteAviso"] = FGerenteAviso ? nlohmann::ordered_json::parse(FGerenteAviso->ParaJson())
                                    : nlohmann::ordered_json(nullptr);
  // Writes compact JSON with non-ASCII characters kept. Bytes that are not valid UTF-8, which a
  // message from elsewhere could contain, are replaced, where the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
