// The eSocial transactions report and the maternity-pay report run from the
// command line on the demo database, with a few transactions and one
// maternity leave added: every report table written to the output folder
// is compared with its golden file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

class RelatorioseSocialHost : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-relesocial-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = "fb:" + (pasta_ / "folha.fdb").string();
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_.substr(3));
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao(banco_), false);
    for (const char* s : {
             // batches of both companies; company 1: a payroll event with one occurrence, an admission and
             // a rectification of the payroll event
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, OPERACAO, EVENTO, "
             "STATUS, DATAENVIO, DATAHORALCTO, PROTOCOLO, CODIGORESPOSTAESOCIAL) VALUES (1, 100, 1, 6, "
             "'ENVIOLOTEEVENTOS', 8, TIMESTAMP '2025-07-10 10:00:00', TIMESTAMP '2025-07-10 09:00:00', "
             "'1.2.202507.0000001', '201')",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, OPERACAO, EVENTO, "
             "STATUS, DATAENVIO, DATAHORALCTO, PROTOCOLO) VALUES (2, 200, 1, 6, 'ENVIOLOTEEVENTOS', 8, TIMESTAMP "
             "'2025-07-11 10:00:00', TIMESTAMP '2025-07-11 09:00:00', '1.2.202507.0000002')",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, OPERACAO, EVENTO, "
             "STATUS, DATAENVIO, DATAHORALCTO, CODIGOESOCIALTRANSACAOLOTE, RECIBO, TIPOENVIO) VALUES (1, 1, 1, 1, "
             "'S-1200', 15, TIMESTAMP '2025-07-10 10:00:00', TIMESTAMP '2025-07-09 08:00:00', 100, "
             "'1.1.0000000000000000001', 1)",
             "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (1, 1, "
             "DATE '2025-06-01', '52998224725')",
             "INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, TIPO, CODIGO, "
             "DESCRICAO, LOCALIZACAO) VALUES (1, 1, 1, 2, 1851, 'Valor divergente', '/eSocial/evtRemun')",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, OPERACAO, EVENTO, "
             "STATUS, DATAENVIO, DATAHORALCTO, CODIGOESOCIALTRANSACAOLOTE, RECIBO, TIPOENVIO) VALUES (1, 2, 1, 1, "
             "'S-2200', 8, TIMESTAMP '2025-07-10 10:00:00', TIMESTAMP '2025-07-08 08:00:00', 100, "
             "'1.1.0000000000000000002', 1)",
             "INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR) VALUES (1, 2, 1)",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, OPERACAO, EVENTO, "
             "STATUS, DATAENVIO, DATAHORALCTO, CODIGOESOCIALTRANSACAORETIF, TIPOENVIO) VALUES (1, 3, 1, 4, "
             "'S-1200', 0, TIMESTAMP '2025-07-20 10:00:00', TIMESTAMP '2025-07-20 08:00:00', 1, 1)",
             // Ana Beatriz Souza on maternity leave since April, no end; her May and June calculations
             "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT) VALUES (60, 'Licença maternidade', '06')",
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) VALUES (1, 1, "
             "DATE '2025-04-20', 1, 60)",
             "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT) VALUES (960, 'Salário maternidade', "
             "'02.04.01')",
         })
      pl::ExecutarSQLDireto(s);
    for (int periodo : {1, 2}) {
      const pl::Variant p(periodo);
      pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES "
                            "(1, 1, :P)", p);
      pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "
                            "CODIGOEVENTO, VALOREVENTO) VALUES (1, 1, :P, 960, 1500)", p);
      pl::ExecutarSQLDireto("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, "
                            "CODIGOESTAB, DEDUCAO, BASEINSSEMP, BASEINSS13EMP, ACRESFAP, ACRESSAT, INSSPARTESAT, "
                            "INSSPARTETERC, INSSPARTEEMP) VALUES (1, :P, 1, 1, 1, 1500, 3000, 0, 0, 60, 0, 174, 600)",
                            p);
    }
    pl::FecharConexao();
  }
  void TearDown() override {
    pl::FecharConexao();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  int Rodar(const std::string& args) {
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() + " " + args +
                              " > " + (pasta_ / "saida.txt").string() + " 2>&1";
    const int st = std::system(linha.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  std::string Saida() const { return Ler(pasta_ / "saida.txt"); }
  static std::string Ler(const fs::path& p) {
    std::ifstream f(p);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  }
  // The file written matches its golden file (fixtures/relatorios-esocial/).
  void Comparar(const std::string& nome) {
    const fs::path golden = fs::path(FOLHA_SOURCE_DIR) / "staffdesk/tests/fixtures/relatorios-esocial" / (nome + ".csv");
    EXPECT_EQ(Ler(pasta_ / (nome + ".csv")), Ler(golden)) << nome;
  }
  fs::path pasta_;
  std::string banco_;
};

TEST_F(RelatorioseSocialHost, TransacoesDoDemo) {
  ASSERT_EQ(Rodar("run TnMoxDPRelatorioeSocialTransacao pCodigoEmpresa=1 pDataInicial=01/07/2025 "
                  "pDataFinal=31/07/2025 pTipoRelatorio=0 --db " + banco_),
            0)
      << Saida();
  for (const char* t : {"cdsLoteEvento", "cdsEvento", "cdsOcorrencia", "cdsRetificacao", "cdsTotalizadorPorEvento",
                        "cdsEventosTabela", "cdsEventosNaoPeriodicos", "cdsEventosPerCompet", "cdsEventosPerPessoa"})
    Comparar(std::string("TnMoxDPRelatorioeSocialTransacao_") + t);
}

// Filtered by an occurrence code: only the transactions holding that
// occurrence are listed and counted (the admission, without occurrences, is
// left out).
TEST_F(RelatorioseSocialHost, TransacoesDeUmaOcorrencia) {
  ASSERT_EQ(Rodar("run TnMoxDPRelatorioeSocialTransacao pCodigoEmpresa=1 pDataInicial=01/07/2025 "
                  "pDataFinal=31/07/2025 pTipoRelatorio=0 pCodigoOcorrencia=1851 --db " + banco_),
            0)
      << Saida();
  const std::string cabecalho =
      "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO;OPERACAO;EVENTO;STATUS;DATAENVIO;CODIGOESOCIALTRANSACAOLOTE;RECIBO;"
      "PROTOCOLO;TIPOENVIO;DATAHORALCTO;CODIGOESOCIALTRANSACAORETIF;TIPOEVENTO;QUEBRAPAGINA;AGRUPAMENTO\r\n";
  EXPECT_EQ(Ler(pasta_ / "TnMoxDPRelatorioeSocialTransacao_cdsEvento.csv"),
            cabecalho + "1;1;1;S-1200;15;10/07/2025;100;1.1.0000000000000000001;;1;09/07/2025;;3;;S-1200\r\n");
  EXPECT_EQ(Ler(pasta_ / "TnMoxDPRelatorioeSocialTransacao_cdsTotalizadorPorEvento.csv"),
            "CODIGOEMPRESA;EVENTO;TOTAL;TIPOEVENTO;QUEBRAPAGINA;AGRUPAMENTO\r\n1;S-1200;1;3;;S-1200\r\n");
}

TEST_F(RelatorioseSocialHost, MaternidadeDoDemo) {
  ASSERT_EQ(Rodar("run TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais pCompetenciaInicial=05/2025 "
                  "pCompetenciaFinal=06/2025 pTipoAfastamento=6 --db " + banco_),
            0)
      << Saida();
  Comparar("TnMoxDPRelatorioSalarioMaternidadeEncargosPatronais_cdsDados");
}

}  // namespace
