// The DCTFWeb consultation screens run as the host runs them, with the
// EFD-Reinf and per-worker queries, on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/dctfweb/tests/FixtureConsultaDCTFWeb.h"

namespace consultadctfwebtela {

// The returns screen as the consultation sees it: it records each run.
struct TRodadaRetorno {
  // Both dates are kept as text from pl::DateToStr, so expectations compare strings such as
  // "31/03/2025".
  std::string empresa, inicio, fim;
};
// The list is function-local and returned by reference: the screen appends to it while a test
// reads or clears the same object. It outlives a single case, so SetUp empties it.
std::vector<TRodadaRetorno>& Rodadas() {
  static std::vector<TRodadaRetorno> r;
  return r;
}

// Takes the place of the returns screen through the class registry. It runs the inherited Executar
// first and then stores the parameters it was given, so a test can see which companies and which
// period the consultation asked for.
class TnMoxDPProcessarEventoRetornoXML : public pl::TnDMDovodOroza {
 public:
  std::span<const pl::ParamItemDef> FormParams() const override;
  void Executar() override {
    TnDMDovodOroza::Executar();
    Rodadas().push_back({Param("pCodigoEmpresa"), pl::DateToStr(Item("pDataInicial").GetAsDate()),
                         pl::DateToStr(Item("pDataFinal").GetAsDate())});
  }

 private:
  static const pl::ParamItemDef Form[];
};
// The first three items are mandatory and pCaminho may be left out. The array is static because
// FormParams hands out a span over it, which must not outlive its elements.
const pl::ParamItemDef TnMoxDPProcessarEventoRetornoXML::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pDataInicial", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pDataFinal", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pCaminho", .Dicionario = "DICARQUIVOABRIR"},
};
std::span<const pl::ParamItemDef> TnMoxDPProcessarEventoRetornoXML::FormParams() const { return Form; }

}  // namespace consultadctfwebtela

// The consultation reaches the recording class through this registration; nothing else in the
// tests creates one directly.
PL_REGISTER_CLASS(consultadctfwebtela::TnMoxDPProcessarEventoRetornoXML);

namespace {

using consultadctfweb::N;
using consultadctfweb::Sql;
using consultadctfwebtela::Rodadas;
namespace fs = std::filesystem;

// Reads the whole file as one string. A file that cannot be opened gives "", the same as an empty
// one, so callers check for content and not for an error.
std::string Ler(const std::string& arquivo) {
  std::ifstream f(arquivo);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class ConsDCTFWebTela : public consultadctfweb::TFixtureConsultaDCTFWeb {
 protected:
  void SetUp() override {
    TFixtureConsultaDCTFWeb::SetUp();
    // GTEST_SKIP in the base SetUp only leaves that function. Without this check the rest of the
    // set-up would still run for a case that has no database.
    if (IsSkipped()) return;
    // A copy taken before Pasta is changed below, so that TearDown can put the process-wide output
    // settings back.
    saida_ = pl::ConfigSaida();
    // For a parameterized test name() carries the index, as in "ItensObrigatoriosDoPainel/0", so
    // the path gains one more level and needs create_directories. The Firebird and PostgreSQL
    // cases share that name, because the instantiation prefix belongs to the suite name; clearing
    // the folder first keeps files of one from being read by the other.
    dir_ = fs::temp_directory_path() / ("consdctfweb-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    pl::ConfigSaida().Pasta = dir_.string();
    Rodadas().clear();
  }
  void TearDown() override {
    pl::ConfigSaida() = saida_;
    // The error_code overload keeps a failed deletion from throwing out of TearDown, so the base
    // clean-up below still runs.
    std::error_code ec;
    fs::remove_all(dir_, ec);
    TFixtureConsultaDCTFWeb::TearDown();
  }
  // Goes through pl::ExecutarTela with the screen's class name and its parameters as text. A
  // missing parameter comes back in the result (Codigo and Alias), not as an exception. It hides
  // the base fixture's template Rodar, which fills a dataset directly.
  static pl::TnResultadoExecucao Rodar(const char* tela, std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.ConferirSelecao = false;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  // The month is fixed to the one the fixture's rows belong to. `empresas` and `modo` are lists
  // separated by ";", and by default the returns are not imported again.
  static pl::TnResultadoExecucao Consulta(const char* empresas = "1", const char* atualizar = "0",
                                          const char* modo = "1;2") {
    return Rodar("TnmoxDPConsultaDCTFWeb", {{"pCompet", "03/2025"},
                                            {"pIndApuracao", "1"},
                                            {"pAtualizarRetorno", atualizar},
                                            {"pModoExibicao", modo},
                                            {"pCodigoEmpresa", empresas}});
  }
  // The file the run wrote for a dataset ("" when none).
  std::string Saida(const pl::TnResultadoExecucao& r, const std::string& fim) const {
    // Takes the first file whose path ends in `fim`. The size test comes first because the
    // unsigned subtraction would wrap for a path shorter than the suffix.
    for (const std::string& a : r.Arquivos)
      if (a.size() >= fim.size() && a.compare(a.size() - fim.size(), fim.size(), fim) == 0) return Ler(a);
    return {};
  }
  // A return of R-2099 stored compressed, with its provider totals.
  static void Reinf(long long t, int status, const std::string& tomadores) {
    // The transaction, its R-2099 data and its XML are three rows tied together by company 1 and
    // `t`, so each call needs a `t` of its own.
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, ESCRITURACAO) VALUES (1, " +
        N(t) + ", 'R-2099', " + N(status) + ", 2)");
    Sql("INSERT INTO ESOCIALDADOSR2099 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPETENCIA) VALUES (1, " + N(t) +
        ", DATE '2025-03-01')");
    // `tomadores` is pasted in as it stands and must already be well-formed RTom elements.
    const std::string xml =
        "<?xml version=\"1.0\"?><Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evt5001\">"
        "<evtTotalContrib id=\"ID1\"><infoTotalContrib>" + tomadores + "</infoTotalContrib></evtTotalContrib></Reinf>";
    // The compressed XML is bound as a parameter because it cannot be written into the SQL text
    // like the other values.
    pl::TParams p;
    p.Add("E").SetValue(1);
    p.Add("T").SetValue(pl::Variant(static_cast<std::int64_t>(t)));
    p.Add("X").SetValue(pl::TneSocialUtil::CompactarXML(xml));
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XMLRETORNO) VALUES (:E, :T, :X)",
                          p);
  }

  pl::TnConfigSaida saida_;
  fs::path dir_;
};

TEST_P(ConsDCTFWebTela, ItensObrigatoriosDoPainel) {
  Empresa();
  auto r = Rodar("TnmoxDPConsultaDCTFWeb",
                 {{"pIndApuracao", "1"}, {"pAtualizarRetorno", "0"}, {"pModoExibicao", "1"}, {"pCodigoEmpresa", "1"}});
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pCompet");
  // pIndApuracao is absent here too, yet the alias reported is the company's.
  r = Rodar("TnmoxDPConsultaDCTFWeb", {{"pCompet", "03/2025"}, {"pModoExibicao", "1"}, {"pAtualizarRetorno", "0"}});
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pCodigoEmpresa");
}

TEST_P(ConsDCTFWebTela, RetornosImportadosUmaVezPorEmpresaAteOFimDoMes) {
  Empresa();
  // Company 2 has nothing but this row, which is enough for the screen to finish and to ask for
  // its returns.
  Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Outra')");
  auto r = Consulta("1;2", "0");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_TRUE(Rodadas().empty());
  r = Consulta("1;2", "1");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // Fatal on purpose: the lines below index the list and need two entries.
  ASSERT_EQ(Rodadas().size(), 2u);
  EXPECT_EQ(Rodadas()[0].empresa, "1");
  EXPECT_EQ(Rodadas()[1].empresa, "2");
  EXPECT_EQ(Rodadas()[1].inicio, "01/03/2025");
  // The competence "03/2025" carries no day; the import must still cover the month from its first
  // to its last day.
  EXPECT_EQ(Rodadas()[1].fim, "31/03/2025");
  // The per-worker screen, on a day inside the competence.
  Rodadas().clear();
  r = Rodar("TnmoxDPConsultaDCTFWebTrabalhador", {{"pCompet", "15/03/2025"},
                                                   {"pIndApuracao", "1"},
                                                   {"pAtualizarRetorno", "1"},
                                                   {"pModoExibicao", "1"},
                                                   {"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  ASSERT_EQ(Rodadas().size(), 1u);
  // Day 15 must not shorten the period: the end is still the last day of March.
  EXPECT_EQ(Rodadas()[0].fim, "31/03/2025");
}

TEST_P(ConsDCTFWebTela, DataSetsRegistradosPorNomeELegenda) {
  Empresa();
  pl::TnComponent* c = pl::CriarDM("TnmoxDPConsultaDCTFWeb", nullptr, "TesteConsDCTFWeb");
  // A failed ASSERT returns from the test at once, so the destruction sits in a destructor that
  // runs on every way out. Class and instance name must equal those given to CriarDM.
  struct TDestruir {
    ~TDestruir() { pl::DestruirDM("TnmoxDPConsultaDCTFWeb", "TesteConsDCTFWeb"); }
  } destruir;
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(c);
  ASSERT_NE(tela, nullptr);
  EXPECT_EQ(tela->GetFormClass(), "TnMoxFPConsultaDCTFWeb");
  // The links the grid form uses are columns of the datasets it finds.
  const std::pair<const char*, const char*> ligacoes[] = {
      {"dataset", "CodigoEmpresa;CodigoeSocialTransacao;Compet"},
      {"dsGrupoContr", "CodigoEmpresa;CodigoeSocialTransacao;Compet;CodigoGrupo"},
      {"dsCategeSocial", "CodigoEmpresa;CodigoeSocialTransacao;Compet;CodigoGrupo;CategeSocial"},
      {"dsCategeSocialFunc", "CodigoEmpresa;Compet;CodigoGrupo;CodigoReceitaContrib"}};
  for (const auto& [nome, campos] : ligacoes) {
    pl::TnClientDataSet* ds = tela->npqDovodOroza->PegarDataSet(nome);
    ASSERT_NE(ds, nullptr) << nome;
    // Each link is a ";" list: "CodigoEmpresa;Compet;CodigoGrupo;CodigoReceitaContrib" gives four
    // names, each looked up as a field.
    for (const std::string& campo : pl::StrToStrArray(campos, ";"))
      EXPECT_NE(ds->FindField(campo), nullptr) << nome << " " << campo;
  }
  EXPECT_EQ(tela->npqDovodOroza->PegarDataSet("dataset"), tela->nDatasource);
  // An unknown name raises an exception instead of giving a null pointer.
  EXPECT_THROW(tela->npqDovodOroza->PegarDataSet("dsInexistente"), pl::EItemNaoEncontrado);

  // After a run: one "Legenda:" node with the six statuses.
  const auto r = Consulta();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const auto& topo = r.Arvore.Filhos();
  ASSERT_EQ(topo.size(), 1u);
  EXPECT_EQ(r.Arvore.No(topo[0])->Texto, "Legenda:");
  EXPECT_EQ(r.Arvore.Filhos(topo[0]).size(), 6u);
}

TEST_P(ConsDCTFWebTela, ConsultaPreencheCabecalhoGruposCategoriasEReinf) {
  Empresa();
  Contrato(1, 101);
  // The payroll holds 600 and 270 while the return below holds 650 and 270.20, so the two sources
  // can be told apart by their amounts.
  Imposto(1, 1, "1", 3000, 600, 270);
  Retorno5011(900);
  ValorEstab(900, 1, "108201", 270.20);
  ValorEstab(900, 2, "113801", 650);
  ValorEmpresa(900, 1, "108201", 270.20);
  ValorEmpresa(900, 2, "113801", 650);
  // EFD-Reinf: one provider with two codes; a rejected closing is ignored.
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES (5, 'Prestadora', "
      "'11.222.333/0001-81')");
  // COMPET and SEQ 1 join this payment to the service row below, and CODIGOOUTEMP 5 to the
  // provider above.
  Sql("INSERT INTO OUTRAEMPPGTO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOOUTEMP, GPSORIGEM) "
      "VALUES (1, 1, DATE '2025-03-01', 1, 5, 3)");
  Sql("INSERT INTO OUTRAEMPPGTOSERVICO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, GPSVALOR, VALORSAT15ANOS, "
      "VALORRETIDOSUB) VALUES (1, 1, DATE '2025-03-01', 1, 1, 110, 5, 0)");
  // The CNPJ is digits only here but punctuated in OUTRAEMPRESA, and amounts use a decimal comma.
  // The 115,00 of code 116201 equals GPSVALOR 110 plus VALORSAT15ANOS 5 of the service row.
  const std::string tomador =
      "<RTom><cnpjPrestador>11222333000181</cnpjPrestador><infoCRTom><CRTom>116201</CRTom><VlrCRTom>115,00</VlrCRTom>"
      "</infoCRTom><infoCRTom><CRTom>116202</CRTom><VlrCRTom>10,00</VlrCRTom><VlrCRTomSusp>2,5</VlrCRTomSusp>"
      "</infoCRTom></RTom>";
  Reinf(700, 8, tomador);
  // Same content as transaction 700 with only the status changed, so if it were read it would show
  // up as extra provider lines.
  Reinf(701, 3, tomador);
  const auto r = Consulta();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string cab = Saida(r, "TnmoxDPConsultaDCTFWeb.csv");
  EXPECT_NE(cab.find("Matriz"), std::string::npos) << cab;
  const std::string grupos = Saida(r, "_dsGrupoContr.csv");
  EXPECT_NE(grupos.find("Contribuição Previdenciária Segurados"), std::string::npos) << grupos;
  const std::string cat = Saida(r, "_dsCategeSocial.csv");
  ASSERT_FALSE(cat.empty());
  // Two code lines of the return, two provider lines; none of the rejected closing.
  EXPECT_EQ(std::count(cat.begin(), cat.end(), '\n'), 5) << cat;
  // Splitting gives one piece more than there are occurrences, so three pieces mean the provider
  // appears exactly twice, once per code.
  EXPECT_EQ(pl::StrToStrArray(cat, "Prestador de Serviço: 11.222.333/0001-81").size(), 3u) << cat;
  // Each line names its contribution code.
  for (const char* descricao : {";1082-01 - CP Segurados - Empregado/Avulso;", ";1138-01 - CP Patronal - Empregado/Avulso;",
                                ";1162-01 - CP Patronal - Retenção sobre Cessão de Mão de Obra - Prestador de Serviço: "
                                "11.222.333/0001-81;"})
    EXPECT_NE(cat.find(descricao), std::string::npos) << descricao << "\n" << cat;
}

// Two instantiations run every case once per database, and the prefix shows in the test name which
// one failed.
INSTANTIATE_TEST_SUITE_P(Firebird, ConsDCTFWebTela, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ConsDCTFWebTela, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
