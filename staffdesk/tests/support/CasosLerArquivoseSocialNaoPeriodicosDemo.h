/*
 * Builds eSocial event documents from string templates, writes them into a folder tree, imports
 * the tree with one host run, and compares the printed messages, the place of the files and the
 * table counts with what was written. The event builders share Cabecalho, which opens the document
 * and leaves its elements for them to close. The well-formed events go through schema validation
 * in the test's own process first, so a later failure points at the import and not at the sample
 * data. The run happens with TMPDIR pointing inside the test folder, and TearDown puts the
 * environment back.
 */
#pragma once
// The eSocial import of a folder of non-periodic events end to end through
// the host, unchanged on Firebird and on PostgreSQL: a leave (S-2230), a
// registration change (S-2205), an exam (S-2220), a work accident (S-2210),
// a rubric (S-1010) and the end of a non-employee's term (S-2399) of the demo
// company, each XSD-valid, plus a leave of an employer of no
// company; `folha run TnMoxDPImportacaoeSocialLerArquivos` in workspace mode
// stages each in its table and moves it into "Importados"; a file its reader
// refuses goes to the run's error archive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialControleXML.h"
#include "staffdesk/tests/support/DemoFolhaRun.h"

namespace teste {

class LerArquivoseSocialNaoPeriodicosDemo : public DemoFolhaRun {
 protected:
  LerArquivoseSocialNaoPeriodicosDemo() : DemoFolhaRun("folha-lerxmlnp") {}
  // The environment belongs to the whole process and outlives the fixture, so without this step
  // later tests would inherit a TMPDIR inside this test's folder. It is put back before the base
  // class does its own cleanup.
  void TearDown() override {
    if (tmpdir_) {
      ::setenv("TMPDIR", tmpdir_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
    DemoFolhaRun::TearDown();
  }
  // Creates the missing parent folders, so callers can name a file in a subfolder directly. The
  // temporary stream closes at the end of the statement, so the file is complete before a run
  // reads it; an existing file is overwritten.
  static void Gravar(const path& p, const std::string& texto) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << texto;
  }
  // Returns the first column of the first row as an integer, which suits the COUNT(*) queries
  // here. The connection lasts for one query, and the number is read out before it is closed.
  int Contar(const std::string& sql) {
    pl::AbrirConexao(cfg_, false);
    const int n = pl::ExecutarSQL(sql)->Fields(0)->AsInteger();
    pl::FecharConexao();
    return n;
  }
  // Returns an unfinished document: the event element and the outer eSocial element stay open, and
  // the caller must append the body and both closing tags. The event name goes into both the
  // namespace and the element, so the two agree. With `retificavel` false the indRetif element is
  // left out, as the rubric table event needs.
  static std::string Cabecalho(const char* evento, const char* id, const std::string& nrInsc = "12345678",
                               bool retificavel = true) {
    return std::string("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/") + evento +
           "/v_S_01_03_00\"><" + evento + " Id=\"" + id + "\"><ideEvento>" +
           (retificavel ? "<indRetif>1</indRetif>" : "") + "<tpAmb>1</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
           "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>" + nrInsc + "</nrInsc></ideEmpregador>";
  }
  // Only nrInsc follows the argument. The Id keeps 12345678 in it, so S2230("99999999") differs
  // from the good leave in the employer's inscription alone.
  static std::string S2230(const std::string& nrInsc = "12345678") {
    return Cabecalho("evtAfastTemp", "ID1123456780000002024030510000000001", nrInsc) +
           "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-1</matricula></ideVinculo><infoAfastamento>"
           "<iniAfastamento><dtIniAfast>2024-03-10</dtIniAfast><codMotAfast>03</codMotAfast>"
           "<infoMesmoMtv>N</infoMesmoMtv><tpAcidTransito>2</tpAcidTransito></iniAfastamento>"
           "<fimAfastamento><dtTermAfast>2024-03-19</dtTermAfast></fimAfastamento></infoAfastamento>"
           "</evtAfastTemp></eSocial>";
  }
  // Carries one dependente, which is the single row expected in IMPXMLALTCADASTRALDEP.
  static std::string S2205() {
    return Cabecalho("evtAltCadastral", "ID1123456780000002024030510000000011") +
           "<ideTrabalhador><cpfTrab>11122233396</cpfTrab></ideTrabalhador>"
           "<alteracao><dtAlteracao>2024-03-01</dtAlteracao><dadosTrabalhador><nmTrab>Maria Souza</nmTrab>"
           "<sexo>F</sexo><racaCor>1</racaCor><estCiv>2</estCiv><grauInstr>07</grauInstr><paisNac>105</paisNac>"
           "<endereco><brasil><tpLograd>R</tpLograd><dscLograd>das Flores</dscLograd><nrLograd>10</nrLograd>"
           "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>"
           "<dependente><tpDep>03</tpDep><nmDep>Ana</nmDep><dtNascto>2015-06-01</dtNascto>"
           "<cpfDep>22233344405</cpfDep><sexoDep>F</sexoDep><depIRRF>S</depIRRF><depSF>N</depSF><incTrab>N</incTrab>"
           "</dependente></dadosTrabalhador></alteracao></evtAltCadastral></eSocial>";
  }
  // Holds two exame blocks, hence the two rows expected in IMPXMLEXAMESCOMPLEMENTARES. The
  // arguments change the Id and the first block's procedure code; the second block keeps the valid
  // 0296, so a bad first code also shows whether the rest of the file was staged.
  static std::string S2220(const char* id = "ID1123456780000002024030510000000021",
                           const char* procedimento = "0295") {
    return Cabecalho("evtMonit", id) +
           "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-3</matricula></ideVinculo>"
           "<exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>2024-03-05</dtAso><resAso>1</resAso>"
           "<exame><dtExm>2024-03-01</dtExm><procRealizado>" +
           procedimento + "</procRealizado><ordExame>1</ordExame></exame>"
           "<exame><dtExm>2024-03-02</dtExm><procRealizado>0296</procRealizado></exame>"
           "<medico><nmMed>Dra. Ana</nmMed><nrCRM>12345</nrCRM><ufCRM>SP</ufCRM></medico></aso>"
           "<respMonit><cpfResp>22233344405</cpfResp><nmResp>Dr. Beto</nmResp><nrCRM>999</nrCRM><ufCRM>RJ</ufCRM>"
           "</respMonit></exMedOcup></evtMonit></eSocial>";
  }
  static std::string S2210() {
    return Cabecalho("evtCAT", "ID1123456780000002024030510000000031") +
           "<ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-4</matricula><codCateg>101</codCateg>"
           "</ideVinculo><cat><dtAcid>2024-02-10</dtAcid><tpAcid>1</tpAcid><hrAcid>0830</hrAcid>"
           "<hrsTrabAntesAcid>0200</hrsTrabAntesAcid><tpCat>1</tpCat><indCatObito>N</indCatObito>"
           "<indComunPolicia>S</indComunPolicia><codSitGeradora>200004300</codSitGeradora><iniciatCAT>1</iniciatCAT>"
           "<ultDiaTrab>2024-02-10</ultDiaTrab><houveAfast>S</houveAfast>"
           "<localAcidente><tpLocal>1</tpLocal><dscLograd>das Indústrias</dscLograd><nrLograd>100</nrLograd>"
           "<codMunic>3550308</codMunic><uf>SP</uf></localAcidente>"
           "<parteAtingida><codParteAting>753030000</codParteAting><lateralidade>2</lateralidade></parteAtingida>"
           "<agenteCausador><codAgntCausador>302010300</codAgntCausador></agenteCausador>"
           "<atestado><dtAtendimento>2024-02-10</dtAtendimento><hrAtendimento>0930</hrAtendimento>"
           "<indInternacao>N</indInternacao><durTrat>15</durTrat><indAfast>S</indAfast><dscLesao>706050000</dscLesao>"
           "<codCID>S52</codCID><emitente><nmEmit>Dr. Davi</nmEmit><ideOC>1</ideOC><nrOC>4321</nrOC><ufOC>SP</ufOC>"
           "</emitente></atestado></cat></evtCAT></eSocial>";
  }
  // A table event: it has no worker, and it passes false so that the header omits indRetif.
  static std::string S1010() {
    return Cabecalho("evtTabRubrica", "ID1123456780000002024030510000000041", "12345678", false) +
           "<infoRubrica><inclusao><ideRubrica><codRubr>R100</codRubr><ideTabRubr>T1</ideTabRubr>"
           "<iniValid>2024-03</iniValid></ideRubrica><dadosRubrica><dscRubr>Salário base</dscRubr>"
           "<natRubr>1000</natRubr><tpRubr>1</tpRubr><codIncCP>11</codIncCP><codIncIRRF>9</codIncIRRF>"
           "<codIncFGTS>11</codIncFGTS><codIncPisPasep>11</codIncPisPasep></dadosRubrica></inclusao>"
           "</infoRubrica></evtTabRubrica></eSocial>";
  }
  static std::string S2399() {
    return Cabecalho("evtTSVTermino", "ID1123456780000002024063010000000009") +
           "<ideTrabSemVinculo><cpfTrab>11122233396</cpfTrab><matricula>TSV-1</matricula></ideTrabSemVinculo>"
           "<infoTSVTermino><dtTerm>2024-06-30</dtTerm><mtvDesligTSV>01</mtvDesligTSV><verbasResc><dmDev>"
           "<ideDmDev>D1</ideDmDev><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc>"
           "<codLotacao>LA</codLotacao><detVerbas><codRubr>R1</codRubr><ideTabRubr>T1</ideTabRubr>"
           "<vrRubr>1234.56</vrRubr></detVerbas></ideEstabLot></dmDev></verbasResc></infoTSVTermino>"
           "</evtTSVTermino></eSocial>";
  }
  // The value TMPDIR had before the test redirected it. It is a copy because setenv may invalidate
  // the pointer getenv returned, and an optional because a variable set to an empty text is not
  // the same as one that is not set.
  std::optional<std::string> tmpdir_;
};

TEST_P(LerArquivoseSocialNaoPeriodicosDemo, FolhaRunEncenaCadaEventoEGuardaOQueFalhou) {
  pl::nConfig().SetValor("PastaXSDeSocial", std::string(FOLHA_SOURCE_DIR) + "/reference/esocial-xsd");
  // The leave of the unknown employer is validated too, so its being ignored cannot come from a
  // schema error. The exam with procedure AB12 is not in this list; its rejection is checked from
  // the run's output.
  for (const std::string& x : {S2230(), S2205(), S2220(), S2210(), S1010(), S2399(), S2230("99999999")}) {
    pl::TnControleXMLeSocial xsd(pl::TneSocialVersaoLeiaute::nvlS01_03);
    xsd.SetXML(x);
    ASSERT_EQ(xsd.ValidarEstruturaXML(), "") << x;
  }
  const path xml = pasta_ / "xml";
  Gravar(xml / "S-2230.xml", S2230());
  Gravar(xml / "cad" / "S-2205.xml", S2205());
  Gravar(xml / "sst" / "S-2220.xml", S2220());
  Gravar(xml / "sst" / "S-2210.xml", S2210());
  Gravar(xml / "tab" / "S-1010.xml", S1010());
  Gravar(xml / "S-2399.xml", S2399());
  // This file and the next reuse the names of good files, S-2230.xml and S-2220.xml, and only
  // their subfolders tell them apart.
  Gravar(xml / "outra" / "S-2230.xml", S2230("99999999"));
  Gravar(xml / "falha" / "S-2220.xml", S2220("ID1123456780000002024030510000000022", "AB12"));
  // A link planted at the error archive's old fixed place under the
  // temporary folder is not followed: the archive goes to the run's output
  // folder.
  if (const char* t = std::getenv("TMPDIR")) tmpdir_ = t;
  const path tmp = pasta_ / "tmp";
  const path vitima = pasta_ / "vitima";
  std::filesystem::create_directories(tmp);
  std::filesystem::create_directories(vitima);
  // The first argument is the target: anything written through tmp/ArquivosXML would land in
  // `vitima`, which must still be empty at the end. The folder `tmp` has to exist before the link
  // can be made in it.
  std::filesystem::create_directory_symlink(vitima, tmp / "ArquivosXML");
  ::setenv("TMPDIR", tmp.c_str(), 1);
  // The event list is quoted because a shell would take a bare semicolon as the end of the
  // command.
  const std::string comando = "run TnMoxDPImportacaoeSocialLerArquivos --db " + Especificacao() +
                              " --var gCodigoEmpresaAtiva=1 pCodigoEmpresa=1 pEventos=\"2230;2205;2220;2210;1010;2399\" "
                              "pDiretorio=" + xml.string() + " pAreaTrabalhoImportacao=1";
  auto [codigo, saida] = Rodar(comando);
  // The count is 1 although two files stay behind: the refused exam is a failure, the other
  // employer's leave is not.
  EXPECT_NE(saida.find("Leitura dos arquivos XML finalizada com falhas: 1 arquivo não foi importado."),
            std::string::npos)
      << saida;
  EXPECT_NE(saida.find("outra/S-2230.xml"), std::string::npos) << saida;
  // Each file moves to an Importados folder beside it, not to a single one at the root.
  for (const char* f : {"Importados/S-2230.xml", "cad/Importados/S-2205.xml", "sst/Importados/S-2220.xml",
                        "sst/Importados/S-2210.xml", "tab/Importados/S-1010.xml", "Importados/S-2399.xml"})
    EXPECT_TRUE(std::filesystem::exists(xml / f)) << f << "\n" << saida;
  // An employer of no company: a notice, the file left where it is.
  EXPECT_TRUE(std::filesystem::exists(xml / "outra" / "S-2230.xml"));
  EXPECT_FALSE(std::filesystem::exists(xml / "outra" / "Importados")) << saida;
  // A file its reader refused: the error named, nothing of it staged, not
  // moved into "Importados": left in its folder, a copy in the run's error archive.
  EXPECT_NE(saida.find("Não foi possível realizar a leitura do arquivo XML: S-2220.xml : Valor inválido no elemento "
                       "procRealizado: \"AB12\""),
            std::string::npos)
      << saida;
  EXPECT_FALSE(std::filesystem::exists(xml / "falha" / "Importados")) << saida;
  EXPECT_TRUE(std::filesystem::exists(xml / "falha" / "S-2220.xml")) << saida;
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLAFASTAMENTORELAC WHERE CODIGOEMPRESA = 1 AND CPFTRAB = '11122233396' "
                   "AND CODMOTAFAST = '03'"),
            1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLALTCADASTRAL WHERE CODIGOEMPRESA = 1"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLALTCADASTRALDEP"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLEXAMES WHERE CODIGOEMPRESA = 1"), 1);
  // Counted without a filter: 2 are the good file's exams, so any row kept from the refused file,
  // which also has two, would raise the total.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLEXAMESCOMPLEMENTARES"), 2);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLCAT WHERE CODIGOEMPRESA = 1 AND TPCAT = '1'"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLRUBRICARELAC WHERE CODRUBR = 'R100'"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLDESLIG WHERE CODIGOEMPRESA = 1"), 1);
  // The failed file: in the error archive, which the summary names, nothing
  // of it staged; nothing written through the planted link.
  std::string zip;
  path arquivo;
  // Only the start and the extension of the archive's name are fixed, so it is searched for; rfind
  // with position 0 is a prefix test. If none matches, `arquivo` and `zip` stay empty and the
  // checks below fail.
  for (const auto& e : std::filesystem::directory_iterator(pasta_ / "saida"))
    if (e.path().filename().string().rfind("ErrosImportacao_Empresa_1_", 0) == 0 && e.path().extension() == ".zip") {
      arquivo = e.path();
      zip = Ler(e.path());
    }
  EXPECT_NE(saida.find("Cópias dos arquivos XML com erro da empresa 1 gravadas em " + arquivo.string() + "."),
            std::string::npos)
      << saida;
  EXPECT_TRUE(std::filesystem::is_empty(vitima));
  // A zip stores entry names as plain bytes even when the contents are compressed, so searching
  // the raw file is enough.
  EXPECT_NE(zip.find("S-2220.xml"), std::string::npos) << saida;  // the entry's name
  // Neither the imported leave nor the ignored one belongs among the error copies.
  EXPECT_EQ(zip.find("S-2230.xml"), std::string::npos);
  // No company filter this time, so a row of the ignored leave staged under any company would make
  // this 2.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLAFASTAMENTORELAC"), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM IMPXMLEXAMES"), 1);
}

}  // namespace teste
