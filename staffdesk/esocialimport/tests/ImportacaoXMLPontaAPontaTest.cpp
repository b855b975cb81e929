// The import road end to end: the execution step run as the host runs it
// over a folder with an S-2206 file, through the real folder reader and the
// S-2206 readers, staging the change under the run's sequence and filling
// the relation rows; then the job persistence with the relation completed.
#include "platform/screens/Execucao.h"
#include "staffdesk/esocialimport/readers/nMoxeSocialEventoS2206.h"
#include "staffdesk/esocialimport/tests/FixtureLeitoreseSocial.h"

namespace {

using namespace esimp;

std::string AlteracaoContratual() {
  return "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtAltContratual/v_S_01_03_00\"><evtAltContratual "
         "Id=\"ID1123456780000002024030510000000006\"><ideEvento><indRetif>1</indRetif><tpAmb>1</tpAmb>"
         "<procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678"
         "</nrInsc></ideEmpregador><ideVinculo><cpfTrab>11122233396</cpfTrab><matricula>M-9</matricula></ideVinculo>"
         "<altContratual><dtAlteracao>2024-03-01</dtAlteracao><dtEf>2024-03-05</dtEf><vinculo><tpRegPrev>1"
         "</tpRegPrev><infoRegimeTrab><infoCeletista><tpRegJor>1</tpRegJor><natAtividade>1</natAtividade>"
         "<cnpjSindCategProf>11222333000181</cnpjSindCategProf></infoCeletista></infoRegimeTrab><infoContrato>"
         "<nmCargo>Analista</nmCargo><CBOCargo>252105</CBOCargo><codCateg>101</codCateg><remuneracao><vrSalFx>5500"
         "</vrSalFx><undSalFixo>5</undSalFixo></remuneracao><localTrabalho><localTrabGeral><tpInsc>1</tpInsc><nrInsc>"
         "12345678000190</nrInsc></localTrabGeral></localTrabalho><horContratual><qtdHrsSem>44</qtdHrsSem><tpJornada>"
         "2</tpJornada><tmpParc>0</tmpParc><dscJorn>Segunda a sexta</dscJorn></horContratual></infoContrato>"
         "</vinculo></altContratual></evtAltContratual></eSocial>";
}

class ImportacaoXMLPontaAPonta : public FixtureLeitoreseSocial {};

TEST_P(ImportacaoXMLPontaAPonta, PastaLidaRelacionadaEPersistida) {
  staffdesk::RegistrarLeitoresS2206();
  EXPECT_EQ(ErrosXSD(AlteracaoContratual(), 12), "");  // valid against the official S-1.3 schema
  const fs::path pasta = pasta_ / "xmls";
  GravarArq(pasta / "alt.xml", AlteracaoContratual());
  pl::ExecutarSQLDireto("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND, INSCRFEDERAL) VALUES (7, 'Comerciários', "
                        "'11.222.333/0001-81')");
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPExecImportacaoeSocialXML";
  p.Valores = {{"pOpcaoImportacao", "1"}, {"pDiretorio", pasta.string()}};
  auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_NE(arvore.find("Leitura dos arquivos XML realizada com sucesso!"), std::string::npos) << arvore;
  ASSERT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR WHERE SEQIMPORTACAO = 1"), 1) << arvore;
  EXPECT_TRUE(fs::exists(pasta / "Importados" / "alt.xml"));
  EXPECT_EQ(Texto("SELECT DSCJORN FROM IMPXMLESCALARELAC"), "Segunda a sexta");
  // The union is related automatically by its formatted CNPJ.
  EXPECT_EQ(Inteiro("SELECT CODIGOSIND FROM IMPXMLSINDICATORELAC WHERE CNPJSINDCATEGPROF = '11222333000181'"), 7);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCARGORELAC WHERE CODIGOCARGO > 0"), 1);
}

INSTANTIATE_TEST_SUITE_P(Firebird, ImportacaoXMLPontaAPonta, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImportacaoXMLPontaAPonta, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
