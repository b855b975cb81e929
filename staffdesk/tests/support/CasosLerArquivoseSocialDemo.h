#pragma once
// The eSocial import of a folder end to end through the host, unchanged on
// Firebird and on PostgreSQL: the demo data set in a fresh database, a
// folder with a closing and a remuneration of the demo company (one in a
// subfolder, one inside its return envelope), `folha run
// TnMoxDPImportacaoeSocialLerArquivos` in workspace mode, then the same
// folder again.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialControleXML.h"
#include "staffdesk/tests/support/DemoFolhaRun.h"

namespace teste {

class LerArquivoseSocialDemo : public DemoFolhaRun {
 protected:
  LerArquivoseSocialDemo() : DemoFolhaRun("folha-lerxmlesocial") {}
  static void Gravar(const path& p, const std::string& texto) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << texto;
  }
  // A closing of the demo company for the month `n` months after 2001-01.
  static std::string Fechamento(int n) {
    char per[24];
    std::snprintf(per, sizeof per, "%04d-%02d", 2001 + n / 12, 1 + n % 12);
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/"
                       "schema/evt/evtFechaEvPer/v_S_01_03_00\"><evtFechaEvPer Id=\"ID1123456780000002025070110000000")
               + std::to_string(100 + n % 900) + "\"><ideEvento><indApuracao>1</indApuracao><perApur>" + per +
           "</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1"
           "</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><infoFech><evtRemun>S</evtRemun><evtPgtos>N</evtPgtos>"
           "<evtComProd>N</evtComProd><evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer>"
           "<transDCTFWeb>S</transDCTFWeb></infoFech></evtFechaEvPer></eSocial>";
  }
  // A remuneration of the demo company's worker for the month `n` months
  // after 2001-01, inside its return envelope (receipt and processing time).
  static std::string Remuneracao(int n) {
    char per[24], id[48];
    std::snprintf(per, sizeof per, "%04d-%02d", 2001 + n / 12, 1 + n % 12);
    std::snprintf(id, sizeof id, "ID11234567800000020250701%010d", n);
    return std::string("<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
                       "<retornoProcessamentoDownload><evento Id=\"ID1\"><eSocial xmlns=\"http://www.esocial.gov.br/"
                       "schema/evt/evtRemun/v_S_01_03_00\"><evtRemun Id=\"") +
           id + "\"><ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>" + per +
           "</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1"
           "</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><ideTrabalhador><cpfTrab>11122233396</cpfTrab>"
           "</ideTrabalhador><dmDev><ideDmDev>FOLHA1</ideDmDev><codCateg>101</codCateg><infoPerApur><ideEstabLot>"
           "<tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>1</codLotacao><remunPerApur><matricula>1"
           "</matricula><itensRemun><codRubr>1</codRubr><ideTabRubr>1</ideTabRubr><vrRubr>2500.00</vrRubr>"
           "</itensRemun></remunPerApur></ideEstabLot></infoPerApur></dmDev></evtRemun></eSocial></evento><recibo>"
           "<eSocial><retornoEvento><recibo><nrRecibo>1.1.0000000000000000042</nrRecibo></recibo><processamento>"
           "<dhProcessamento>2025-07-02T10:00:00</dhProcessamento></processamento></retornoEvento></eSocial>"
           "</recibo></retornoProcessamentoDownload></eSocial>";
  }
  // The run's counts from its summary ("N arquivos importados, N recusados,
  // N ignorados"): imported, refused, ignored; -1 each when missing.
  static std::array<int, 3> Contagem(const std::string& saida) {
    static const std::regex kContagem(R"((\d+) arquivos? importados?, (\d+) recusados?, (\d+) ignorados?)");
    std::smatch m;
    if (!std::regex_search(saida, m, kContagem)) return {-1, -1, -1};
    return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
  }
  // Starts `folha` with the arguments in the background; its output goes to `saida`.
  pid_t Iniciar(const std::string& args, const path& saida) {
    const std::string linha = "exec " + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + (pasta_ / "saida").string() + " " +
                              args + " > " + saida.string() + " 2>&1";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl("/bin/sh", "sh", "-c", linha.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }
  // Waits (a generous guard against a hang) until a file reaches
  // "Importados" or the program ends; true when it is still running.
  static bool EsperarPrimeiroMovido(pid_t pid, const path& importados) {
    for (int i = 0; i < 120000; ++i) {
      std::error_code ec;
      if (std::filesystem::exists(importados, ec) && !std::filesystem::is_empty(importados, ec)) return true;
      int st = 0;
      if (::waitpid(pid, &st, WNOHANG) == pid) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static int Aguardar(pid_t pid) {
    int st = 0;
    ::waitpid(pid, &st, 0);
    return WIFEXITED(st) ? WEXITSTATUS(st) : (WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1);
  }
  static int ContarArquivos(const path& pasta) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(pasta, ec))
      if (e.is_regular_file()) ++n;
    return n;
  }
  int Contar(const std::string& sql) {
    pl::AbrirConexao(cfg_, false);
    const int n = pl::ExecutarSQL(sql)->Fields(0)->AsInteger();
    pl::FecharConexao();
    return n;
  }
};

TEST_P(LerArquivoseSocialDemo, FolhaRunGravaEMoveUmaVezSo) {
  const std::string fechamento =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtFechaEvPer/"
      "v_S_01_03_00\"><evtFechaEvPer Id=\"ID1123456780000002025070110000000001\"><ideEvento><indApuracao>1"
      "</indApuracao><perApur>2025-06</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
      "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><infoFech><evtRemun>S</evtRemun>"
      "<evtPgtos>N</evtPgtos><evtComProd>N</evtComProd><evtContratAvNP>N</evtContratAvNP><evtInfoComplPer>N"
      "</evtInfoComplPer><transDCTFWeb>S</transDCTFWeb></infoFech></evtFechaEvPer></eSocial>";
  const std::string remuneracao =
      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/download/retornoProcessamento/v1_0_0\">"
      "<retornoProcessamentoDownload><evento Id=\"ID1\"><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/"
      "v_S_01_03_00\"><evtRemun Id=\"ID1123456780000002025070110000000002\"><ideEvento><indRetif>1</indRetif>"
      "<indApuracao>1</indApuracao><perApur>2025-06</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0"
      "</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
      "<ideTrabalhador><cpfTrab>11122233396</cpfTrab></ideTrabalhador><dmDev><ideDmDev>FOLHA1</ideDmDev><codCateg>101"
      "</codCateg><infoPerApur><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><codLotacao>1"
      "</codLotacao><remunPerApur><matricula>1</matricula><itensRemun><codRubr>1</codRubr><ideTabRubr>1</ideTabRubr>"
      "<vrRubr>2500.00</vrRubr></itensRemun></remunPerApur></ideEstabLot></infoPerApur></dmDev></evtRemun>"
      "</eSocial></evento><recibo><eSocial><retornoEvento><recibo><nrRecibo>1.1.0000000000000000042</nrRecibo>"
      "</recibo><processamento><dhProcessamento>2025-07-02T10:00:00</dhProcessamento></processamento>"
      "</retornoEvento></eSocial></recibo></retornoProcessamentoDownload></eSocial>";
  pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
  for (const std::string& x : {fechamento, remuneracao.substr(remuneracao.find("<eSocial", 10),
                                                             remuneracao.find("</evento>") -
                                                                 remuneracao.find("<eSocial", 10))}) {
    pl::TnControleXMLeSocial xsd(pl::TneSocialVersaoLeiaute::nvlS01_03);
    xsd.SetXML(x);
    ASSERT_EQ(xsd.ValidarEstruturaXML(), "");
  }
  const path xml = pasta_ / "xml";
  Gravar(xml / "06" / "S-1299.xml", fechamento);
  Gravar(xml / "S-1200.xml", remuneracao);
  const std::string comando = "run TnMoxDPImportacaoeSocialLerArquivos --db " + Especificacao() +
                              " --var gCodigoEmpresaAtiva=1 pCodigoEmpresa=1 pEventos=\"1200;1210;1299\" pDiretorio=" +
                              xml.string() + " pAreaTrabalhoImportacao=1";
  auto [codigo, saida] = Rodar(comando);
  ASSERT_EQ(codigo, 0) << saida;
  EXPECT_NE(saida.find("Leitura dos arquivos XML realizada com sucesso!"), std::string::npos) << saida;
  // The folder read, the count and, being few, the files moved.
  EXPECT_NE(saida.find("2 arquivos XML da pasta " + xml.string() +
                       " movidos para \"Importados\": 06/S-1299.xml, S-1200.xml."),
            std::string::npos)
      << saida;
  EXPECT_TRUE(std::filesystem::exists(xml / "06" / "Importados" / "S-1299.xml"));
  EXPECT_TRUE(std::filesystem::exists(xml / "Importados" / "S-1200.xml"));
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLFECHAMENTO WHERE CODIGOEMPRESA = 1 AND PERAPUR = '2025-06' AND "
                   "TRANSDCTFWEB = 'S'"),
            1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLREMUNERACAO WHERE CODIGOEMPRESA = 1 AND NRRECIBO = "
                   "'1.1.0000000000000000042'"),
            1);

  // The same folder again: the stored files are not read again.
  std::tie(codigo, saida) = Rodar(comando);
  ASSERT_EQ(codigo, 0) << saida;
  EXPECT_NE(saida.find("Nenhum arquivo XML a importar na pasta " + xml.string() +
                       " (os de \"Importados\" já foram lidos)."),
            std::string::npos)
      << saida;
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR"), 1);

  // A folder that does not exist stops the run naming it.
  std::tie(codigo, saida) =
      Rodar("run TnMoxDPImportacaoeSocialLerArquivos --db " + Especificacao() +
            " pCodigoEmpresa=1 pEventos=1299 pDiretorio=" + (pasta_ / "nenhuma").string());
  EXPECT_NE(codigo, 0);
  EXPECT_NE(saida.find("nenhuma"), std::string::npos) << saida;
}

// A run killed (SIGKILL) once its first batch is committed, then one stopped
// by SIGTERM: no file is in "Importados" without its row, SIGTERM ends with
// code 3 between batches, and a last run finishes the folder: every file
// moved, one row per file.
TEST_P(LerArquivoseSocialDemo, MortaOuInterrompidaArquivosEGravacaoConferem) {
  const int total = 1500;
  const path xml = pasta_ / "xml";
  std::filesystem::create_directories(xml);
  for (int i = 0; i < total; ++i) {
    char nome[16];
    std::snprintf(nome, sizeof nome, "f%04d.xml", i);
    std::ofstream(xml / nome, std::ios::binary) << Fechamento(i);
  }
  const std::string comando = "run TnMoxDPImportacaoeSocialLerArquivos --db " + Especificacao() +
                              " --var gCodigoEmpresaAtiva=1 pCodigoEmpresa=1 pEventos=1299 pDiretorio=" +
                              xml.string() + " pAreaTrabalhoImportacao=1";
  const path importados = xml / "Importados";
  // No file is in "Importados" without its row; a committed file not yet
  // moved is listed to be moved (a listed one may have moved already).
  auto conferir = [&] {
    const int movidos = ContarArquivos(importados);
    const int linhas = Contar("SELECT COUNT(*) FROM IMPXMLFECHAMENTO");
    EXPECT_LE(movidos, linhas);
    EXPECT_LE(linhas, movidos + Contar("SELECT COUNT(*) FROM IMPXMLARQUIVOLOTE"));
  };

  pid_t pid = Iniciar(comando, pasta_ / "saida1.txt");
  ASSERT_GT(pid, 0);
  if (EsperarPrimeiroMovido(pid, importados)) ::kill(pid, SIGKILL);
  Aguardar(pid);
  conferir();

  pid = Iniciar(comando, pasta_ / "saida2.txt");
  ASSERT_GT(pid, 0);
  const int antes = ContarArquivos(importados);
  bool rodando = true;
  for (int i = 0; i < 120000 && rodando && ContarArquivos(importados) == antes; ++i) {
    int st = 0;
    rodando = ::waitpid(pid, &st, WNOHANG) != pid;
    if (rodando) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (rodando) {
    ::kill(pid, SIGTERM);
    const int codigo = Aguardar(pid);
    // Stopped between batches, unless the last batch was already running.
    if (ContarArquivos(xml) > 0) {
      EXPECT_EQ(codigo, 3) << Ler(pasta_ / "saida2.txt");
      EXPECT_NE(Ler(pasta_ / "saida2.txt").find("antes da interrupção permanecem gravados"), std::string::npos)
          << Ler(pasta_ / "saida2.txt");
    }
  }
  conferir();

  const auto [codigo, saida] = Rodar(comando);
  EXPECT_EQ(codigo, 0) << saida;
  // Many files: the folder and the count, no list of names.
  EXPECT_NE(saida.find(" arquivos XML da pasta " + xml.string() + " movidos para \"Importados\"."),
            std::string::npos)
      << saida;
  EXPECT_EQ(ContarArquivos(xml), 0) << saida;
  EXPECT_EQ(ContarArquivos(importados), total);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), total);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLARQUIVOLOTE"), 0);
}

// A file of another employer (company 2's inscription) is ignored by name
// and counted: alone, nothing was imported and the run says so with an
// error; beside a good file, the good one is imported and the run ends well.
TEST_P(LerArquivoseSocialDemo, ArquivoDeOutroEmpregadorContadoENomeado) {
  auto outro = Fechamento(5);
  outro.replace(outro.find("<nrInsc>12345678</nrInsc>"), 25, "<nrInsc>98765432</nrInsc>");
  const path so = pasta_ / "so";
  const path junto = pasta_ / "junto";
  Gravar(so / "outro.xml", outro);
  Gravar(junto / "outro.xml", outro);
  Gravar(junto / "bom.xml", Fechamento(6));
  auto comando = [&](const path& pasta) {
    return "run TnMoxDPImportacaoeSocialLerArquivos --db " + Especificacao() +
           " --var gCodigoEmpresaAtiva=1 pCodigoEmpresa=1 pEventos=1299 pDiretorio=" + pasta.string() +
           " pAreaTrabalhoImportacao=1";
  };
  auto [codigo, saida] = Rodar(comando(so));
  EXPECT_EQ(codigo, 1) << saida;
  EXPECT_NE(saida.find("Nenhum arquivo XML foi importado: 0 arquivos importados, 0 recusados, 1 ignorado."),
            std::string::npos)
      << saida;
  EXPECT_NE(saida.find("Arquivo XML ignorado: outro.xml : o empregador do arquivo (inscrição 98765432) não é o da "
                       "empresa 1."),
            std::string::npos)
      << saida;
  EXPECT_EQ(saida.find("sucesso"), std::string::npos) << saida;
  EXPECT_TRUE(std::filesystem::exists(so / "outro.xml"));
  std::tie(codigo, saida) = Rodar(comando(junto));
  EXPECT_EQ(codigo, 0) << saida;
  EXPECT_NE(saida.find("1 arquivo importado, 0 recusados, 1 ignorado."), std::string::npos) << saida;
  EXPECT_TRUE(std::filesystem::exists(junto / "outro.xml"));
  EXPECT_TRUE(std::filesystem::exists(junto / "Importados" / "bom.xml"));
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 1);
}

// A remuneration under the payments' namespace, and one whose CPF's check
// digits are wrong, are refused naming the file and the element; nothing
// of them is staged and they stay in the folder.
TEST_P(LerArquivoseSocialDemo, NamespaceTrocadoECPFInvalidoRecusados) {
  const path xml = pasta_ / "xml";
  std::string trocado = Remuneracao(1);
  trocado.replace(trocado.find("evt/evtRemun/"), 13, "evt/evtPgtos/");
  std::string cpf = Remuneracao(2);
  cpf.replace(cpf.find("11122233396"), 11, "11122233395");
  Gravar(xml / "trocado.xml", trocado);
  Gravar(xml / "cpf.xml", cpf);
  Gravar(xml / "bom.xml", Remuneracao(3));
  const auto [codigo, saida] =
      Rodar("run TnMoxDPImportacaoeSocialLerArquivos --db " + Especificacao() +
            " --var gCodigoEmpresaAtiva=1 pCodigoEmpresa=1 pEventos=\"1200;1210\" pDiretorio=" + xml.string() +
            " pAreaTrabalhoImportacao=1");
  EXPECT_EQ(codigo, 1) << saida;
  EXPECT_NE(saida.find("1 arquivo importado, 2 recusados, 0 ignorados."), std::string::npos) << saida;
  EXPECT_NE(saida.find("trocado.xml Evento: S-1200. O elemento evtRemun não corresponde ao namespace do arquivo "
                       "(http://www.esocial.gov.br/schema/evt/evtPgtos/v_S_01_03_00)."),
            std::string::npos)
      << saida;
  EXPECT_NE(saida.find("cpf.xml Evento: S-1200. CPF inválido no elemento cpfTrab: \"11122233395\""),
            std::string::npos)
      << saida;
  EXPECT_TRUE(std::filesystem::exists(xml / "trocado.xml"));
  EXPECT_TRUE(std::filesystem::exists(xml / "cpf.xml"));
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLREMUNERACAO"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLPAGAMENTOS"), 0);
}

// Imports of one folder, and of copies of it, run at once: every
// remuneration is staged once with its item, each run's counts add up to
// the files it listed, and the runs' imports together to the files.
TEST_P(LerArquivoseSocialDemo, ImportacoesSimultaneasGravamCadaEventoUmaVez) {
  const int total = 240;
  const path xml = pasta_ / "xml";
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i < total; ++i) {
      char nome[32];
      std::snprintf(nome, sizeof nome, "copia%d/r%04d.xml", c, i);
      Gravar(xml / nome, Remuneracao(c == 0 ? i : total + i));
    }
  auto comando = [&](const path& pasta) {
    return "run TnMoxDPImportacaoeSocialLerArquivos --db " + Especificacao() +
           " --var gCodigoEmpresaAtiva=1 pCodigoEmpresa=1 pEventos=1200 pDiretorio=" + pasta.string() +
           " pAreaTrabalhoImportacao=1";
  };
  // Two runs over one folder, then three over three copies of another.
  const std::vector<std::vector<path>> rodadas{{xml / "copia0", xml / "copia0"},
                                               {xml / "copia1", xml / "copia2", xml / "copia3"}};
  for (std::size_t r = 0; r < rodadas.size(); ++r) {
    std::vector<pid_t> pids;
    std::vector<path> saidas;
    for (std::size_t i = 0; i < rodadas[r].size(); ++i) {
      saidas.push_back(pasta_ / ("simultanea" + std::to_string(r) + "_" + std::to_string(i) + ".txt"));
      pids.push_back(Iniciar(comando(rodadas[r][i]), saidas.back()));
      ASSERT_GT(pids.back(), 0);
    }
    int importados = 0;
    for (std::size_t i = 0; i < pids.size(); ++i) {
      const int codigo = Aguardar(pids[i]);
      const std::string saida = Ler(saidas[i]);
      EXPECT_TRUE(codigo == 0 || codigo == 1) << saida;
      const auto n = Contagem(saida);
      if (n[0] < 0) {
        // Nothing left to read in a folder the other run emptied first.
        EXPECT_NE(saida.find("Nenhum arquivo XML a importar"), std::string::npos) << saida;
        continue;
      }
      importados += n[0];
      EXPECT_EQ(n[2], 0) << saida;
      // Over a copy of its own every file is imported or refused as a
      // duplicate; over a shared folder a file the other run moved first
      // may also be missing from the listing.
      if (r == 1)
        EXPECT_EQ(n[0] + n[1], total) << saida;
      else
        EXPECT_LE(n[0] + n[1], total) << saida;
    }
    EXPECT_EQ(importados, total) << "rodada " << r;
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLREMUNERACAO"), total * static_cast<int>(r + 1)) << "rodada " << r;
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR"), total * static_cast<int>(r + 1)) << "rodada " << r;
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLARQUIVOLOTE"), 0) << "rodada " << r;
  }
  EXPECT_EQ(ContarArquivos(xml / "copia0" / "Importados"), total);
}

}  // namespace teste
