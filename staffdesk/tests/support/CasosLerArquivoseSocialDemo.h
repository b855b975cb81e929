#pragma once
// The eSocial import of a folder end to end through the host, unchanged on
// Firebird and on PostgreSQL: the demo data set in a fresh database, a
// folder with a closing and a remuneration of the demo company (one in a
// subfolder, one inside its return envelope), `folha run
// TnMoxDPImportacaoeSocialLerArquivos` in workspace mode, then the same
// folder again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLFECHAMENTO"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLINFOPERAPUR"), 1);

  // A folder that does not exist stops the run naming it.
  std::tie(codigo, saida) =
      Rodar("run TnMoxDPImportacaoeSocialLerArquivos --db " + Especificacao() +
            " pCodigoEmpresa=1 pEventos=1299 pDiretorio=" + (pasta_ / "nenhuma").string());
  EXPECT_NE(codigo, 0);
  EXPECT_NE(saida.find("nenhuma"), std::string::npos) << saida;
}

}  // namespace teste
