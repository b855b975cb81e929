// The field-expression functions that need no database: the registry of
// the 256 names, the conversions, the date rules, the environment and the
// refusal of unsafe generic look-ups.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Utilitarios.h"
#include "staffdesk/tests/support/ExpressoesCampo.h"

using namespace teste;
using pl::TListaParametros;

namespace {

struct Caso {
  const char* nome;
  TListaParametros args;
  const char* esperado;
};

void Conferir(const std::vector<Caso>& casos) {
  for (const Caso& c : casos) {
    std::string args;
    for (const auto& a : c.args) args += "[" + a + "]";
    EXPECT_EQ(Resultado(c.nome, c.args), c.esperado) << c.nome << args;
  }
}

class ExpressoesCampoSemBanco : public ::testing::Test {
 protected:
  void SetUp() override { pl::LimparExternalVars(); }
  void TearDown() override {
    pl::LimparExternalVars();
    pl::RestaurarModosPadrao();
    pl::nConfig().LimparValores();
  }
};

}  // namespace

TEST(ExpressoesCampoRegistro, TheTableHas263NamesOnlyObterMatriculaAtualInMixedCase) {
  const auto& nomes = staffdesk::NomesFieldExpressions();
  ASSERT_EQ(nomes.size(), 263u);
  std::set<std::string> chaves;
  for (const std::string& n : nomes) {
    chaves.insert(pl::UpperCase(n));
    if (n == "ObterMatriculaAtual") continue;
    EXPECT_EQ(n, pl::UpperCase(n)) << n;
  }
  EXPECT_EQ(chaves.size(), 263u);
  EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "ObterMatriculaAtual"), 1);
  // Methods spelled in mixed case are registered in upper case.
  for (const char* n : {"PEGARVALOREMPRESA", "PEGARVALORFUNCIONARIO", "HABILITAREMPCONTRATAAPRENDIZCAD",
                        "PEGARDATAINICIOIRDEPENDENTE"})
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), n), 1) << n;
}

TEST(ExpressoesCampoRegistro, OneInstanceKeptByTheUtilityRegistry) {
  staffdesk::TnMoxFieldExpressions* a = staffdesk::nMoxFieldExpressions();
  EXPECT_EQ(staffdesk::nMoxFieldExpressions(), a);
  EXPECT_TRUE(pl::UtilitarioRegistrado(a));
}

TEST(ExpressoesCampoRegistro, LoadingThePluginRegistersExactlyItsNamesAndUnloadingRemovesThem) {
  Externo("TIPOSELECAOEMPRESA", {""});  // this program's own binding, beneath the plug-in's
  for (int volta = 0; volta < 2; ++volta) {
    const auto antes = pl::FieldExpressionFunctions().Names();
    pl::TnModulo m = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    ASSERT_NE(m, nullptr);
    std::set<std::string> esperado;
    for (const std::string& n : antes) esperado.insert(pl::UpperCase(n));
    for (const std::string& n : staffdesk::NomesFieldExpressions()) {
      EXPECT_TRUE(pl::FieldExpressionFunctions().HasFunction(n)) << n;
      esperado.insert(pl::UpperCase(n));
    }
    // Nothing but the 263 names came with the plug-in.
    EXPECT_EQ(pl::FieldExpressionFunctions().Count(), esperado.size()) << "volta " << volta;
    const auto nomes = pl::FieldExpressionFunctions().Names();
    EXPECT_NE(std::find(nomes.begin(), nomes.end(), "ObterMatriculaAtual"), nomes.end());
    EXPECT_EQ(pl::FieldExpressionFunctions().Call("PEGARCODIGOBANCO", {"10353"}).AsInteger(), 353);
    EXPECT_TRUE(pl::DescarregarPlugin(m));
    EXPECT_EQ(pl::FieldExpressionFunctions().Count(), antes.size()) << "volta " << volta;
  }
}

// Without a company or a cursor key the period suggestion asks nothing.
TEST(ExpressoesCampoRegistro, PeriodSuggestionWithoutCompanyOrKeyIsUnassigned) {
  EXPECT_EQ(Resultado("MONTARCURSOREHRECUPERARCAMPO", {"Compet", "0", "1", "1", "0"}), "vazio");
  EXPECT_EQ(Resultado("MONTARCURSOREHRECUPERARCAMPO", {"Compet", "1", "0", "1", "0"}), "vazio");
}

TEST_F(ExpressoesCampoSemBanco, CodeConversionsAndSelectionKinds) {
  Conferir({
      {"PEGARCODIGOBANCO", {"10001"}, "int:1"},
      {"PEGARCODIGOBANCO", {"10353"}, "int:353"},
      {"PEGARCODIGOBANCO", {"40001"}, "int:1"},
      {"PEGARCODIGOBANCO", {"50000"}, "int:10000"},
      {"PEGARCODIGOBANCO", {"50001"}, "int:1"},
      {"PEGARCODIGOBANCO", {"1020999"}, "int:999"},
      {"PEGARCODIGOBANCO", {"60237"}, "int:237"},
      {"PEGARCODIGOBANCO", {"133240"}, "int:133"},
      {"PEGARCODIGOBANCO", {"999"}, "int:999"},
      {"PEGARCODIGOBANCO", {"x"}, "int:0"},
      {"TIPOSELECAOEMPRESA", {""}, "int:0"},
      {"TIPOSELECAOEMPRESA", {"15"}, "int:1"},
      {"TIPOSELECAOEMPRESA", {"1;2"}, "int:2"},
      {"TIPOSELECAOEMPRESA", {"1-5"}, "int:3"},
      {"TIPOSELECAOEMPRESA", {}, "int:0"},
      {"EHCODIGOVALIDOSERVICOTERC", {"9053", "'InIntArray'"}, "bool:true"},
      {"EHCODIGOVALIDOSERVICOTERC", {"9064", "'InIntArray'"}, "bool:false"},
      {"EHCODIGOVALIDOSERVICOTERC", {"13000", ""}, "bool:true"},
      {"EHCODIGOVALIDOSERVICOTERC", {"13999", ""}, "bool:true"},
      {"EHCODIGOVALIDOSERVICOTERC", {"14000", ""}, "bool:false"},
      {"EHCODIGOVALIDOSERVICOTERC", {"13500", "ininarray"}, "bool:true"},
  });
}

TEST_F(ExpressoesCampoSemBanco, CategoryTests) {
  Conferir({
      {"EHCATEGVERDEAMARELO", {"107"}, "bool:true"},
      {"EHCATEGVERDEAMARELO", {"108"}, "bool:true"},
      {"EHCATEGVERDEAMARELO", {"101"}, "bool:false"},
      {"EHCATEGVERDEAMARELO", {""}, "bool:false"},
      {"PEGARTIPOCONTRESTAGIO", {"903"}, "bool:true"},
      {"EHESTAGIARIOTIPOCONTR", {"903"}, "bool:false"},
      {"EHESTAGIARIOTIPOCONTR", {"901"}, "bool:true"},
      {"EHMEDICORESIDENTE", {"902"}, "bool:true"},
      {"EHFUNCIONARIOAPRENDIZ", {"103"}, "bool:true"},
      {"EHTRABALHOTEMPORARIOPRORROGADO", {"106"}, "bool:true"},
      {"PEGARCATEGESOCIAL4XX", {"410"}, "bool:true"},
      {"PEGARCATEGESOCIAL4XX", {"402"}, "bool:false"},
      // Not a number: no question to the database (there is none here).
      {"PEGARVALORTIPOCONTDOMESTICA", {"x"}, "int:1"},
      {"PEGARTIPOCONTBOLSISTA", {"x"}, "bool:false"},
      {"CONTRATOPRAZODETERMINADO", {""}, "bool:false"},
      {"EHSERVIDORPUBLICO", {"0", "5"}, "bool:false"},
  });
}

TEST_F(ExpressoesCampoSemBanco, DateRules) {
  Conferir({
      // The 7th of September 2024 is a Saturday, of July 2024 a Sunday, of
      // February 2024 a Wednesday.
      {"BUSCARDATAVENCFGTS", {"01/08/2024"}, "data:06/09/2024"},
      {"BUSCARDATAVENCFGTS", {"01/06/2024"}, "data:05/07/2024"},
      {"BUSCARDATAVENCFGTS", {"01/01/2024"}, "data:07/02/2024"},
      {"BUSCARDATAVENCFGTS", {""}, "texto:"},
      {"EHFGTSDIGITAL", {"29/02/2024"}, "bool:false"},
      {"EHFGTSDIGITAL", {"01/03/2024"}, "bool:true"},
      {"EHFGTSDIGITAL", {""}, "bool:false"},
      {"EHFGTSDIGITAL", {"abc"}, "bool:false"},
      {"PEGARDATAABONO", {"1", "10/05/2024", "-2"}, "data:08/05/2024"},
      {"PEGARDATAABONO", {"0", "10/05/2024", "x"}, "data:10/05/2024"},
      {"PEGARDATAABONO", {"2", "10/05/2024", "3"}, "nulo"},
      {"PEGARDATAABONO", {"5", "10/05/2024", "3"}, "vazio"},
      {"RECUPERARVALUESPERIODOCALCULO", {"'DataFinalFolha'", "10/02/2024", "5"}, "data:29/02/2024"},
      {"RECUPERARVALUESPERIODOCALCULO", {"DATAINICIALFOLHA", "10/02/2023", ""}, "data:01/02/2023"},
      {"RECUPERARVALUESPERIODOCALCULO", {"DataFinalFolha", "", "5"}, "texto:"},
      {"RETORNARPRIMEIRODIADATA", {"17/09/2024"}, "data:01/09/2024"},
      {"RETORNARPRIMEIRODIADATA", {""}, "data:01/12/1899"},
      {"PEGARDATAINICIALFOLHA", {"1", "1", "17/09/2024", "5"}, "data:01/09/2024"},
      {"CALCULADATAFINALESTABILIDADE", {"1", "01/03/2024", "15"}, "texto:15"},
      {"CALCULADATAFINALESTABILIDADE", {"0", "01/03/2024", ""}, "texto:"},
      {"DESCONTACONTRSINDICAL", {"16/03/2024", "abc"}, "bool:false"},
      {"DESCONTACONTRSINDICAL", {"15/03/2024", "21"}, "bool:true"},
      {"DESCONTACONTRSINDICAL", {"15/03/2024", "20"}, "bool:false"},
      {"DESCONTAANOADMISSAO", {"0", "5", "01/03/2024", "1"}, "bool:true"},
  });
  const std::string hoje = pl::DateToStr(pl::StartOfTheMonth(pl::DataAtual()));
  EXPECT_EQ(Resultado("PEGARPARTEDATA", {"DateOf", "x", "07/07/2007"}), "data:" + hoje);
  EXPECT_EQ(Resultado("PEGARPARTEDATA", {"dateof"}), "texto:");
}

TEST_F(ExpressoesCampoSemBanco, StrictConversionsRaiseThePlatformsError) {
  for (const auto& [nome, args] : std::vector<std::pair<const char*, TListaParametros>>{
           {"PEGARDATAABONO", {"x", "10/05/2024", "1"}},
           {"PEGARDATAABONO", {"1", "10/05/2024", "y"}},
           {"RECUPERARVALUESPERIODOCALCULO", {"DATAFINALFOLHA", "31/02/2024", "5"}},
           {"DESCONTACONTRSINDICAL", {"10/03/2024", "abc"}},
       }) {
    EXPECT_THROW(Externo(nome, args), pl::EConvertError) << nome;
  }
}

TEST_F(ExpressoesCampoSemBanco, HostValuesAndEnvironment) {
  pl::SetarValorExternalVar("gCodigoEmpresa", "12");
  pl::SetarValorExternalVar("gCodigoPerCalculo", "x");
  pl::SetarValorExternalVar("gUtilRateio", "1");
  pl::SetarValorExternalVar("gOrganograma", "99.99");
  Conferir({
      {"PEGACODIGOEMPRESA", {}, "int:12"},
      {"PEGACODIGOPERCALCULO", {}, "int:0"},
      {"UTILRATEIO", {}, "bool:true"},
      {"UTILCALCPROF", {}, "bool:false"},
      {"UTILIZRATEIOGERENCIAL", {}, "bool:false"},
      {"PEGAREXTERNOGORGANOGRAMA", {}, "texto:99.99"},
      {"VALIDARFICHAREG", {}, "bool:true"},
      {"EHIMPORTACAO", {}, "bool:false"},
      {"CONSULTAFUNCAONUTIL", {"'ehcloud'"}, "bool:false"},
      {"CONSULTAFUNCAONUTIL", {"EhHttpExe"}, "bool:false"},
      {"CONSULTAFUNCAONUTIL", {"EhWeb"}, "vazio"},
      {"EHMULTFILTROINFORMADOEX", {"5"}, "bool:false"},
      {"EHMULTFILTROINFORMADOEX", {"1;3"}, "bool:true"},
      {"EHMULTFILTROINFORMADOEX", {"1..4"}, "bool:true"},
      {"LEIAUTEESOCIALMAIORIGUAL0205", {"x"}, "bool:true"},
      {"PEGARMASCARANRINSCSUCEDIDO", {"3"}, "texto:"},
      {"PEGARMASCARANRINSCSUCEDIDO", {"x"}, "texto:"},
      {"PEGARMODULOATUALEXP", {"npmnqar"}, "bool:false"},
      {"PEGARMODULOATUALEXP", {" npmnQar"}, "bool:false"},
      {"USAFENDO", {}, "bool:false"},
      {"PEGARTIPOENVIOFENDO", {"1", "1"}, "texto:"},
      {"RETORNAINSCRFEDERALPERSO", {""}, "texto:"},
  });
  pl::SetEhExecutorJobs(true);
  pl::SetEhCloud(true);
  pl::SetEhUsoInterno(true);
  pl::SetarValorExternalVar("gRegistroInformat", "0");
  Conferir({
      {"PEGACODIGOEMPRESA", {}, "texto:"},
      {"CONSULTAFUNCAONUTIL", {"'ehcloud'"}, "bool:true"},
      {"EHUSOINTERNO", {}, "bool:true"},
      {"VALIDARFICHAREG", {}, "bool:false"},
  });
}

TEST_F(ExpressoesCampoSemBanco, AnswersThatNeedNoQuestionToTheDatabase) {
  // There is no connection here: any question would raise.
  Conferir({
      {"OBTERVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", ""}, "texto:"},
      {"OBTERVALORCAMPO", {"EMPRESA", "", "CODIGOEMPRESA = 1"}, "texto:"},
      {"OBTERVALORCAMPO", {}, "texto:"},
      {"EXTERNOPEGARVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", " "}, "texto:"},
      {"PEGARVALORPERIODOCALCULO", {"1", "5", "FLD_"}, "texto:"},
      {"TIPODCTOCOMPL", {"0", "9"}, "bool:false"},
      {"BUSCACPF", {"100", "01", "1"}, "texto:"},
      {"BUSCACPF", {"100", "", "1"}, "texto:"},
      {"BUSCACPFPIX", {"100", "3", "1"}, "texto:"},
      {"BUSCASIGLAESTADO", {"100", "0"}, "texto:"},
      {"PEGARESTADOESOCIALFUNCPESSOA", {"abc"}, "int:105"},
      {"PEGARESTADOBRASILFUNCPESSOA", {""}, "bool:false"},
      {"EHPROFESSOR", {"1", ""}, "bool:false"},
      {"LOCALIZAGPSOUTRAEMPRESA", {"1", "0"}, "int:-1"},
      {"OUTRAEMPUSACEI", {"0"}, "bool:false"},
      {"PEGERAGENTENOCIVO", {"0", "5"}, "vazio"},
      {"HABILITARPAGTOSPENSAO", {"1", "2", "", "1"}, "bool:false"},
      {"PEGARCATEGFGST", {"", "1"}, "int:0"},
      {"PEGARCODMUNICIPIO", {"0", "1"}, "texto:"},
      {"PEGARSIGLAESTADO", {"1", "0"}, "texto:"},
      {"PEGAREMAILDPO", {}, "texto:"},
      {"PEGARMASKESTADO", {""}, "texto:"},
      {"OBRIGADESCRICAOFATORRISCO", {""}, "bool:true"},
      {"OBRIGADESCRICAOFATORRISCO", {"  "}, "bool:true"},
      // the table-24 factors whose S-2240 needs dscAgNoc, in the forms a name takes
      {"OBRIGADESCRICAOFATORRISCO", {"01.01.001"}, "bool:true"},
      {"OBRIGADESCRICAOFATORRISCO", {"0103001"}, "bool:true"},
      {"OBRIGADESCRICAOFATORRISCO", {"fr01_10_001"}, "bool:true"},
      {"OBRIGADESCRICAOFATORRISCO", {"01.18.001"}, "bool:true"},
      {"OBRIGADESCRICAOFATORRISCO", {" 05.01.001 "}, "bool:true"},
      // beside them: no description asked
      {"OBRIGADESCRICAOFATORRISCO", {"01.11.001"}, "bool:false"},
      {"OBRIGADESCRICAOFATORRISCO", {"01.03.002"}, "bool:false"},
      {"OBRIGADESCRICAOFATORRISCO", {"02.01.001"}, "bool:false"},
      {"OBRIGADESCRICAOFATORRISCO", {"09.01.001"}, "bool:false"},
      {"OBRIGADESCRICAOFATORRISCO", {"05.01.0011"}, "bool:false"},
      {"OBRIGADESCRICAOFATORRISCO", {"ruído"}, "bool:false"},
      {"PEGATIPOSELECAO", {""}, "int:0"},
      {"PEGARPROXIMOCODIGO", {"ESTABILIDADE", ""}, "texto:"},
      {"CALCAUTORELATSELECIONADO", {"", "a", "1"}, "texto:"},
      {"PEGARDATAPAGAMENTO", {"1", "0", "10/03/2024"}, "texto:"},
      {"PEGARDATAPAGAMENTO", {"1", "1", "x"}, "texto:"},
  });
}

TEST_F(ExpressoesCampoSemBanco, UnsafeGenericLookUpsAreRefusedBeforeAnyQuery) {
  struct Recusa {
    const char* nome;
    TListaParametros args;
  };
  for (const Recusa& r : std::vector<Recusa>{
           {"OBTERVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1; DELETE FROM EMPRESA"}},
           {"OBTERVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1 -- resto"}},
           {"OBTERVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1 /* resto */"}},
           {"OBTERVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "NOMEEMPRESA = 'aberta"}},
           {"OBTERVALORCAMPO", {"EMPRESA; DELETE FROM EMPRESA", "NOMEEMPRESA", "CODIGOEMPRESA = 1"}},
           {"OBTERVALORCAMPO", {"EMPRESA", "NOMEEMPRESA, (SELECT 1 FROM EMPRESA)", "CODIGOEMPRESA = 1"}},
           {"OBTERVALORCAMPO", {"EMPRESA E JOIN ESTAB T ON 1=1", "NOMEEMPRESA", "CODIGOEMPRESA = 1"}},
           {"EXTERNOPEGARVALORCAMPO", {"EMPRESA", "NOMEEMPRESA", "1=1;DROP TABLE EMPRESA"}},
       }) {
    EXPECT_EQ(Falha(r.nome, r.args), std::string("Parâmetro inválido para a função externa ") + r.nome)
        << r.args[0] << " | " << r.args[1] << " | " << r.args[2];
  }
  EXPECT_NO_THROW(staffdesk::ValidarCondicaoUnica("CODIGOEMPRESA = 1 AND NOMEEMPRESA <> 'a;b--c/*d'", "X"));
  EXPECT_NO_THROW(staffdesk::ValidarCondicaoUnica("NOMEEMPRESA = 'O''Brien; x'", "X"));
  EXPECT_THROW(staffdesk::ValidarCondicaoUnica("NOMEEMPRESA = 'O''Brien'; x", "X"), pl::Exception);
}
