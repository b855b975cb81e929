// The stored eSocial XML exported from the command line, and registration
// numbers imported from a folder of admission files, on the demo database.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

class ExportacaoImportacaoeSocialFolha : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-xmlesocial-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = (pasta_ / "demo.fdb").string();
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_);
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }
  int Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) +
                              " --out " + pasta_.string() + " --db fb:" + banco_ + " " + args + " 2>" + err.string();
    out_.clear();
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) out_.append(buf.data(), n);
    const int st = ::pclose(p);
    std::ifstream f(err, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    err_ = t.str();
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  }
  void NoBanco(const std::function<void()>& f) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao("fb:" + banco_), false);
    f();
    pl::FecharConexao();
  }
  static std::vector<std::string> Linhas(const std::string& texto, const std::string& fim) {
    std::vector<std::string> r;
    std::size_t ini = 0;
    while (ini < texto.size()) {
      std::size_t p = texto.find(fim, ini);
      if (p == std::string::npos) p = texto.size();
      r.push_back(texto.substr(ini, p - ini));
      ini = p + fim.size();
    }
    return r;
  }

  fs::path pasta_;
  std::string banco_, out_, err_;
};

TEST_F(ExportacaoImportacaoeSocialFolha, ExportacaoArquivosIguaisAoArmazenado) {
  const std::vector<std::string> xmls = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial>\n  <nmTrab>João da Conceição</nmTrab>\n</eSocial>",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<eSocial><retornoEvento><cdResposta>201</cdResposta>"
      "</retornoEvento></eSocial>\n"};
  NoBanco([&] {
    // still to be sent (the export leaves out what eSocial already processed)
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "OPERACAO) VALUES (1, 12345, 'S-1200', 0, 1)");
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML, XMLRETORNO) VALUES "
                          "(1, 12345, :X, :R)",
                          pl::VarArrayOf({pl::CompactarXML(xmls[0]), pl::CompactarXML(xmls[1])}));
  });
  const fs::path destino = pasta_ / "xml";
  ASSERT_EQ(Rodar("run TnMoxDPeSocialExportacaoXML pEmpresas=1 'pTipoXml=1;2' pPastaDestino=" + destino.string() +
                  " --yes"),
            0)
      << out_ << err_;
  // The run names the folder and the count of the files it wrote.
  EXPECT_NE(out_.find("2 arquivo(s) XML do eSocial gravado(s) em " + destino.string()), std::string::npos) << out_;
  const std::string pasta = (destino / "Empresa_0001").string();
  for (int k = 0; k < 2; ++k) {
    const std::string nome = pasta + "/S-1200_0001_000000012345_" + (k == 0 ? "Envio" : "Retorno") + ".xml";
    const std::string lido = pl::LerArquivo(nome);
    ASSERT_GE(lido.size(), 2u) << nome;
    EXPECT_NE(lido.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(lido.substr(lido.size() - 2), "\r\n");
    // line by line the stored text, every line ended by CR LF
    std::vector<std::string> guardado = Linhas(xmls[k], "\n");
    if (!xmls[k].empty() && xmls[k].back() == '\n') guardado.push_back("");
    std::vector<std::string> arquivo = Linhas(lido, "\r\n");
    arquivo.push_back("");
    if (guardado.back() != "") guardado.push_back("");
    EXPECT_EQ(arquivo, guardado) << nome;
    EXPECT_EQ(lido.find('\n'), lido.find("\r\n") + 1);
  }
}

TEST_F(ExportacaoImportacaoeSocialFolha, ImportacaoMatriculasDeTresArquivos) {
  std::string inscricao;
  std::vector<std::pair<int, std::string>> contratos;  // contract, CPF
  NoBanco([&] {
    inscricao = pl::LimparStrToInteger(
        pl::ExecutarSQL("SELECT INSCRFEDERAL FROM ESTAB WHERE CODIGOEMPRESA = 1 ORDER BY CODIGOESTAB")->Fields(0)->AsString());
    auto ds = pl::ExecutarSQL("SELECT FC.CODIGOFUNCCONTR, P.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA P ON "
                              "P.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = 1 AND EXISTS (SELECT "
                              "1 FROM FUNCLOCAL L WHERE L.CODIGOEMPRESA = 1 AND L.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) "
                              "ORDER BY 1");
    for (; !ds->Eof() && contratos.size() < 2; ds->Next())
      contratos.push_back({ds->Fields(0)->AsInteger(), pl::LimparStrToInteger(ds->Fields(1)->AsString())});
  });
  ASSERT_EQ(contratos.size(), 2u);
  const fs::path dir = pasta_ / "admissoes";
  fs::create_directories(dir);
  for (std::size_t i = 0; i < contratos.size(); ++i)
    std::ofstream(dir / ("S2200_" + std::to_string(i) + ".xml"))
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial><evtAdmissao><ideEmpregador><tpInsc>1</tpInsc><nrInsc>"
        << inscricao.substr(0, 8) << "</nrInsc></ideEmpregador><trabalhador><cpfTrab>" << contratos[i].second
        << "</cpfTrab></trabalhador><vinculo><matricula>IMP-" << contratos[i].first
        << "</matricula></vinculo></evtAdmissao></eSocial>";
  std::ofstream(dir / "S2200_quebrado.xml") << "<eSocial><evtAdmissao>";
  const std::string marcas = (pasta_ / "marcas.csv").string();
  std::ofstream(marcas) << "CODIGOEMPRESA;CODIGOFUNCCONTR;Atualizar\n1;" << contratos[0].first << ";1\n";
  // the malformed file is an error line of the run, so it ends with 1
  ASSERT_EQ(Rodar("run TnMoxDPImportarMatriculaeSocial pCODIGOEMPRESA=1 pDIRETORIO=" + dir.string() + " --grade " +
                  marcas + " --botao Salvar --yes"),
            1)
      << out_ << err_;
  EXPECT_NE(out_.find("Não foi possível processar arquivo: " + (dir / "S2200_quebrado.xml").string()),
            std::string::npos)
      << out_;
  EXPECT_NE(out_.find("Matrícula(s) salva(s)!"), std::string::npos) << out_;
  NoBanco([&] {
    auto numero = [](int c) {
      return pl::ExecutarSQL("SELECT MATRICULAESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                             std::to_string(c))
          ->Fields(0)
          ->AsString();
    };
    EXPECT_EQ(numero(contratos[0].first), "IMP-" + std::to_string(contratos[0].first));
    EXPECT_NE(numero(contratos[1].first), "IMP-" + std::to_string(contratos[1].first));
  });
}

}  // namespace
