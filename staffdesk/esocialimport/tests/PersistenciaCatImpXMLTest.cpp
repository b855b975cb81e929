// The persistence of staged work-accident reports into the CAT register
// through the host: accident numbers and sequences, hours in minutes, the
// disease columns, another company's site, the issuing physician added once,
// the death indicator, the marks of the staged reports of an accident, the
// S-2210 transactions (an existing receipt reused) and the CAT history the
// write queued cleared; a failing report rolled back alone.
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/SQLDataSet.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/persistence/nMoxDPPersistenciaImpXMLBase.h"
#include "staffdesk/esocialimport/persistence/nMoxRegrasCatImpXML.h"
#include "staffdesk/esocialimport/tests/FixtureImportacaoeSocial.h"

namespace {

using namespace esimp;
using staffdesk::TnMoxRegrasCatImpXML;

// One staged report as the tests vary it; Cat fills the other columns with fixed values. The
// fields are given by position and many share a type, so a moved field changes the meaning of the
// calls without a compile error.
struct TnCatStaged {
  const char* cpf;
  // Has to match the MATRICULAESOCIAL of a contract: the report with "XX" is not listed.
  const char* matricula;
  const char* data;
  int tpcat;
  int tpacid;
  // HHMM without a colon; empty is accepted with tpacid 2 and makes the save fail with tpacid 1.
  const char* hora;
  int tplocal;
  const char* nrinsc;
  const char* nroc;
  const char* obito;
  // "1.1.C1" is the receipt of a transaction SetUp inserts, so a report that carries it reuses
  // that one.
  const char* recibo;
};

// Gives the tests two workers with a contract each, 10 and 20, and a row for the codes the reports
// name, so that look-ups succeed unless a test uses another value.
class PersistenciaCatImpXML : public FixtureImportacaoeSocial {
 protected:
  void SetUp() override {
    FixtureImportacaoeSocial::SetUp();
    if (IsSkipped()) return;
    // Run in this order: persons and the contract type are inserted before the contracts that name
    // them. The two FUNCCATSST rows have no TIPOACID, which is how later queries leave them out.
    for (const char* sql : {
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
             "'12345678000190')",
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 2, 'Filial', "
             "'12345678000271')",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 2)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')",
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno', '987.654.321-00')",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 'M1', 101)",
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, 20, 2, 1, DATE '2015-03-01', 'M2', 101)",
             "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 100, 'São Paulo', "
             "'3550308')",
             "INSERT INTO CATSITGERADORA (CODIGOSITUACAO, DESCRICAO) VALUES (200004300, 'Impacto')",
             "INSERT INTO PARTECORPOATINGIDA (CODIGOPARTEATINGIDA, DESCRICAO) VALUES (753030000, 'Mão')",
             "INSERT INTO AGENTECAUSADORACIDTRAB (CODIGOAGENTECAUSADOR, DESCRICAO) VALUES (302010200, 'Máquina')",
             "INSERT INTO NATUREZALESAOSST (CODIGOSITUACAO, DESCRICAO) VALUES (702000000, 'Corte')",
             "INSERT INTO CID (CODIGOCID, DESCRICAO) VALUES ('S610', 'Ferimento')",
             "INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR, SIGLA) VALUES (7, 'Rua', 'R')",
             "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (5, 'Cliente', 1, "
             "'11.222.333/0001-81')",
             "INSERT INTO CORPOCLINICO (CODIGOCORPOCLINICO, NOME, ORGAOCLASSE, INSCRICAOORGAOCLASSE) VALUES (3, "
             "'Dra. Carla', 1, '5555')",
             // Ana's accident of 10/03 already has the accident numbers 1 and 2.
             "INSERT INTO FUNCCATSST (CODIGOEMPRESA, CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ, TIPOCAT) VALUES "
             "(1, 10, DATE '2024-03-10', 1, 1, 1)",
             "INSERT INTO FUNCCATSST (CODIGOEMPRESA, CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ, TIPOCAT) VALUES "
             "(1, 10, DATE '2024-03-10', 2, 1, 1)",
             // A change the clerk queued earlier stays queued.
             "INSERT INTO FUNCCATSSTHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, OPERACAO) VALUES (1, 1, 10, 2)",
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, RECIBO) VALUES (1, "
             "77, 'S-2210', 8, '1.1.C1')",
         })
      pl::ExecutarSQLDireto(sql);
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    // With the workspace on, a written report gets an eSocial transaction as well; one test turns
    // it off to see the difference.
    pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
  }
  // The web flag, the queued answers and the company are process-wide and are put back before the
  // base tears down.
  void TearDown() override {
    pl::SetEhHttpExe(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "");
    FixtureImportacaoeSocial::TearDown();
  }
  // Stages one report for company 1. The fixed hours '0400' and '1015' come back in the CAT as 240
  // and 615 minutes, and a death is dated the day after the accident: 10/03 gives 11/03.
  static void Cat(const TnCatStaged& c) {
    // :D stands in three columns but has one value in the list: values go by the first appearance
    // of each name, thirteen in all. A new placeholder needs its value at the matching place.
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPXMLCAT (CODIGOEMPRESA, CPFTRAB, MATRICULA, CODCATEG, INDRETIF, DTACID, TPACID, HRACID, "
        "HRSTRABANTESACID, TPCAT, INDCATOBITO, INDCOMUNPOLICIA, CODSITGERADORA, INICIATCAT, OBSCAT, ULTDIATRAB, "
        "HOUVEAFAST, DTOBITO, DIAGPROVAVEL, TPLOCAL, DSCLOCAL, TPLOGRAD, DSCLOGRAD, NRLOGRAD, COMPLEMENTO, BAIRRO, CEP, "
        "CODMUNIC, UF, TPINSC, NRINSC, CODPARTEATING, LATERALIDADE, CODAGNTCAUSADOR, DTATENDIMENTO, HRATENDIMENTO, "
        "INDINTERNACAO, DURTRAT, INDAFAST, DSCLESAO, DSCCOMPLESAO, CODCID, OBSERVACAO, NMEMIT, IDEOC, NROC, UFOC, "
        "NRRECIBO, ESOCIALVERSAO, SEQIMPORTACAO) VALUES (1, :CPF, :MAT, 101, 1, :D, :TA, :H, '0400', :TC, :OB, 'N', "
        "200004300, 1, 'obs', :D, 'S', :DOB, 'provável', :TL, 'Pátio', 'R', 'das Flores', '10', 'fundos', 'Centro', "
        "'01310100', 3550308, 'SP', 1, :NI, 753030000, 2, 302010200, :D, '1015', 'N', 5, 'S', 702000000, 'corte', "
        "'S610', 'atestado', :NM, 1, :NROC, 'SP', :REC, 12, 1)",
        pl::Variant(std::vector<pl::Variant>{
            std::string(c.cpf), std::string(c.matricula), pl::Variant::FromDate(pl::StrToDate(c.data)), c.tpacid,
            std::string(c.hora), c.tpcat, std::string(c.obito),
            std::string(c.obito) == "S" ? pl::Variant::FromDate(pl::StrToDate(c.data) + 1) : pl::Variant::Null(),
            c.tplocal, std::string(c.nrinsc), std::string(c.nroc) == "5555" ? "Dra. Carla" : "Dr. Novo",
            std::string(c.nroc), std::string(c.recibo)}));
  }
  // Turns a result into one line for comparison: fields parted by "|", a space after each row, "-"
  // for NULL, dates as day and month without the year. A zero or an empty text thus stays distinct
  // from NULL.
  static std::string Linhas(const std::string& sql) {
    std::string r;
    auto ds = pl::ExecutarSQL(sql);
    for (; !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        r += (i ? "|" : "") + (f->IsNull() ? std::string("-")
                               : f->DataType() == pl::ftDate || f->DataType() == pl::ftDateTime
                                   ? pl::FormatDateTime("dd/mm", f->AsDateTime())
                                   : f->AsString());
      }
      r += " ";
    }
    return r;
  }
  // Saves through the host, which opens a screen of its own: it reads the staged rows anew and
  // writes those the load ticked.
  static pl::TnResultadoExecucao Gravar() {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPPersistenciaCatImpXML";
    p.Botoes = {"Gravar"};
    return pl::ExecutarTela(p);
  }
  // Counts occurrences, so that a message given twice is noticed where find alone would pass.
  static int Vezes(const std::string& texto, const std::string& trecho) {
    int n = 0;
    for (auto i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + 1)) ++n;
    return n;
  }
};

TEST_P(PersistenciaCatImpXML, RegrasDeNumeracaoHoraEIndicadores) {
  // 8 * 60 + 30 = 510, and 14 * 60 + 30 = 870 below.
  EXPECT_EQ(TnMoxRegrasCatImpXML::HoraParaMinutos("0830"), 510);
  EXPECT_EQ(TnMoxRegrasCatImpXML::HoraParaMinutos("1430"), 870);
  // An empty hour raises and is not taken as midnight.
  EXPECT_THROW(TnMoxRegrasCatImpXML::HoraParaMinutos(""), std::exception);
  EXPECT_EQ(TnMoxRegrasCatImpXML::SimNaoParaIndicador("S"), "1");
  EXPECT_EQ(TnMoxRegrasCatImpXML::SimNaoParaIndicador("N"), "0");
  EXPECT_EQ(TnMoxRegrasCatImpXML::SimNaoParaIndicador(""), "0");
  const pl::TDateTime dia = pl::EncodeDate(2024, 3, 10), outro = pl::EncodeDate(2024, 3, 20);
  // SetUp has numbers 1 and 2 on 10 March. A report of type 1 opens a new accident, 3 with
  // sequence 1; types 2 and 3 follow the latest, number 2, and get sequence 2. On 20 March there
  // is nothing to follow: type 2 gets number 0, type 1 number 1, both with sequence 1.
  struct {
    pl::TDateTime data;
    int tipoCat, numero, seq;
  } casos[] = {{dia, 1, 3, 1}, {dia, 2, 2, 2}, {dia, 3, 2, 2}, {outro, 2, 0, 1}, {outro, 1, 1, 1}};
  for (const auto& c : casos) {
    const int n = TnMoxRegrasCatImpXML::PegarNumeroAcidente(1, 10, c.data, c.tipoCat);
    EXPECT_EQ(n, c.numero) << c.tipoCat;
    EXPECT_EQ(TnMoxRegrasCatImpXML::PegarProximaSeq(1, 10, c.data, n), c.seq) << c.tipoCat;
  }
  // Another contract's reports of the same day count for nothing.
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarNumeroAcidente(1, 20, dia, 1), 1);
  // Look-ups: a code the tables lack is 0 (the CID empty).
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoSituacaoGeradora(200004300), 200004300);
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoSituacaoGeradora(1), 0);
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoTipoLogradouro("R"), 7);
  // The whole text is compared as one value, quotes included, so it matches no abbreviation and
  // gives 0.
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoTipoLogradouro("R' OR '1'='1"), 0);
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoCID("S610"), "S610");
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoCID("Z999"), "");
  // Registered as 11.222.333/0001-81 and asked for in bare digits: punctuation does not hinder the
  // match.
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoOutraEmpresa("11222333000181"), 5);
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoOutraEmpresa("99888777000166"), 0);
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoEstabAcidente("12345678000190"), 1);
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoEstabAcidente("12345678000271"), 2);
  // A company registered without inscription is not named by an empty one.
  pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (6, "
                        "'Sem inscrição', 1, '')");
  EXPECT_EQ(TnMoxRegrasCatImpXML::PegarCodigoOutraEmpresa(""), 0);
}

TEST_P(PersistenciaCatImpXML, GravaOsCatsMarcadosPeloHost) {
  // Its receipt belongs to transaction 77 of SetUp. It becomes accident 3 of 10 March, since 1 and
  // 2 are taken, and is the one with a death.
  Cat({"12345678909", "M1", "10/03/2024", 1, 1, "0830", 1, "12345678000271", "9999", "S", "1.1.C1"});
  // Follows the report above: it gets number 3 as well, with sequence 2, because the first has
  // been written by then. The order of saving therefore matters.
  Cat({"12345678909", "M1", "10/03/2024", 2, 1, "0900", 1, "12345678000271", "9999", "N", "1.1.C2"});
  // With tpacid 2, a disease, the empty hour is written as 0 minutes. As a follow-up on a day
  // without an accident it gets number 0.
  Cat({"12345678909", "M1", "20/03/2024", 2, 2, "", 1, "12345678000190", "9999", "N", "1.1.C3"});
  // Place type 3 needs another company, and this inscription is not registered, so the report is
  // skipped with a message.
  Cat({"98765432100", "M2", "05/03/2024", 1, 1, "0700", 3, "99888777000166", "5555", "N", "1.1.C4"});
  // The same kind of place, but the inscription is that of company 5, so it is written.
  Cat({"98765432100", "M2", "06/03/2024", 1, 3, "0700", 3, "11222333000181", "5555", "N", "1.1.C5"});
  // tpacid 1 with an empty hour: the one that fails while it is being written.
  Cat({"98765432100", "M2", "07/03/2024", 1, 1, "", 1, "12345678000190", "5555", "N", "0"});
  // A report of an unknown contract is not listed.
  Cat({"98765432100", "XX", "08/03/2024", 1, 1, "0700", 1, "12345678000190", "5555", "N", "1.1.C7"});

  // This screen is opened for the loaded rows alone and destroyed before the host opens its own.
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaCatImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  auto& ds = *t->GetForm().Grades().front()->DataSet();
  EXPECT_EQ(ds.RecordCount(), 6);
  // The other company's code is shown for the reports at another site.
  std::string outra;
  for (ds.First(); !ds.Eof(); ds.Next())
    outra += ds.FieldByName("CODIGOOUTEMP")->IsNull() ? "-" : ds.FieldByName("CODIGOOUTEMP")->AsString();
  // Rows four and five are those at place type 3: 0 for the unregistered company, 5 for the known
  // one. The others have NULL, not 0.
  EXPECT_EQ(outra, "---05-");
  pl::DestruirDMDefinitivo(c);

  auto r = Gravar();
  // Completed, although two reports were not written; these are told in the tree.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string arvore = r.Arvore.ParaTexto();
  EXPECT_EQ(Vezes(arvore,
                  "Funcionário 20 - Código outra empresa em branco, necessário cadastro da outra empresa e "
                  "vinculação para persistência!"),
            1)
      << arvore;
  // The skipped report has its own message and must not be told a second time as an error of
  // saving.
  EXPECT_EQ(arvore.find("persistir os dados: Funcionário"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Ocorreram problemas ao persistir os dados: campo HORAAFAST '' não é um valor inteiro válido"),
            std::string::npos)
      << arvore;
  // The closing line tells the failures.
  EXPECT_NE(arvore.find("Persistência de dados concluída com falhas: 2 de 6 registro(s) não foram persistidos."),
            std::string::npos)
      << arvore;
  EXPECT_EQ(arvore.find("Persistência de dados concluída com sucesso!"), std::string::npos);

  // Accident numbers and sequences; the disease keeps no hours, the
  // commuting accident at the client's site names it.
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ, TIPOCAT, TIPOACID, HORAAFAST, "
                   "HORAATEACIDTRAB, HORAATENDIMENTO, LOCALACID, CODIGOOUTEMP, ESTABACID FROM FUNCCATSST ORDER BY "
                   "CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ"),
            "10|10/03|1|1|1|-|-|-|-|-|-|- 10|10/03|2|1|1|-|-|-|-|-|-|- 10|10/03|3|1|1|1|510|240|615|1|-|2 "
            "10|10/03|3|2|2|1|540|240|615|1|-|2 10|20/03|0|1|2|2|0|0|615|1|-|1 20|06/03|1|1|1|3|420|240|615|3|5|0 ");
  // The third row is the disease: its generating code 200004300 fills both disease columns and the
  // accident ones stay NULL. City 3550308 becomes 100 through MUNICIPIO, and the physician with
  // inscription 9999, unknown before, is code 4 for the first three reports.
  EXPECT_EQ(Linhas("SELECT SITGERADORAACID, SITGERADORADOEN, AGENCAUSADORDOEN, AGENCAUSADORACID, PARTEATINGIDA, "
                   "CODIGOLESAO, CODIGOCID, CODIGOTIPOLOGRAD, CEP, CODIGOMUNIC, SIGLAESTADO, HOUVEOBITO, DATAOBITO, "
                   "REGISTPOLIC, HOUVEINTERNACAO, AFASTTRATAMENTO, HOUVEAFAST, CODIGOCORPOCLINICO FROM FUNCCATSST "
                   "WHERE TIPOACID IS NOT NULL ORDER BY CODIGOFUNCCONTR, DATACAT, NUMEROACIDENTE, SEQ"),
            "200004300|-|-|302010200|753030000|702000000|S610|7|01310-100|100|SP|1|11/03|0|0|1|1|4 "
            "200004300|-|-|302010200|753030000|702000000|S610|7|01310-100|100|SP|0|-|0|0|1|1|4 "
            "-|200004300|200004300|-|753030000|702000000|S610|7|01310-100|100|SP|0|-|0|0|1|1|4 "
            "200004300|-|-|302010200|753030000|702000000|S610|7|01310-100|100|SP|0|-|0|0|1|1|3 ");
  // The new physician once, with the report's data.
  EXPECT_EQ(Linhas("SELECT CODIGOCORPOCLINICO, NOME, ORGAOCLASSE, INSCRICAOORGAOCLASSE, UFORGAOCLASSE FROM "
                   "CORPOCLINICO ORDER BY 1"),
            "3|Dra. Carla|1|5555|- 4|Dr. Novo|1|9999|SP ");
  // Every staged report of a written accident date is marked; the skipped
  // and the failed ones are not.
  EXPECT_EQ(Linhas("SELECT DTACID, TPCAT, STATUSCAT FROM IMPXMLCAT ORDER BY CPFTRAB, DTACID, TPCAT"),
            "10/03|1|4 10/03|2|4 20/03|2|4 05/03|1|- 06/03|1|4 07/03|1|- 08/03|1|- ");
  // The receipt of an existing transaction is reused; each other written
  // report gets its transaction and its S-2210 row (accident number = the
  // staged accident type, sequence 1).
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 4);
  // Three rows for four written reports: 1.1.C1 went to the existing transaction 77 and has no
  // data row of its own.
  EXPECT_EQ(Linhas("SELECT D.CODIGOFUNCCONTR, D.SEQ, D.DATACAT, D.NUMEROACIDENTE, D.TIPOCAT, T.RECIBO, T.EVENTO FROM "
                   "ESOCIALDADOSS2210 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND "
                   "T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO ORDER BY D.CODIGOFUNCCONTR, D.DATACAT"),
            "10|1|10/03|1|2|1.1.C2|S-2210 10|1|20/03|2|2|1.1.C3|S-2210 20|1|06/03|3|1|1.1.C5|S-2210 ");
  // Here it is four, as the report of 1.1.C1 is linked to transaction 77.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCAT WHERE CODIGOTRANSACAO > 0"), 4);
  // Only the clerk's queued change is left in the history.
  EXPECT_EQ(Linhas("SELECT SEQHISTORICO, OPERACAO FROM FUNCCATSSTHS"), "1|2 ");

  // The reload: written rows come back at status 4, unticked.
  c = pl::CriarDMNovo("TnMoxDPPersistenciaCatImpXML");
  t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  auto& ds2 = *t->GetForm().Grades().front()->DataSet();
  std::string situacao;
  for (ds2.First(); !ds2.Eof(); ds2.Next())
    situacao += std::to_string(ds2.FieldByName("STATUS")->AsInteger()) + "/" +
                std::to_string(ds2.FieldByName("SELECIONADO")->AsInteger()) + " ";
  // The fourth row was skipped and the sixth failed; both are offered again as 2 and ticked.
  EXPECT_EQ(situacao, "4/0 4/0 4/0 2/1 4/0 2/1 ");
  pl::DestruirDMDefinitivo(c);
}

TEST_P(PersistenciaCatImpXML, SemAreaDeTrabalhoEWeb) {
  pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "0");
  Cat({"12345678909", "M1", "20/03/2024", 1, 1, "0830", 1, "12345678000190", "5555", "N", "1.1.C1"});
  Cat({"98765432100", "M2", "06/03/2024", 1, 1, "0830", 1, "12345678000190", "5555", "N", "1.1.C9"});
  // In the web server process only the rows the web grid picked are written.
  pl::SetEhHttpExe(true);
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaCatImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  auto& ds = *t->GetForm().Grades().front()->DataSet();
  // Picks the first row, that of contract 10, and leaves contract 20 alone. The load ticks both,
  // so the difference in the result comes from SELECAO.
  ds.First();
  ds.Edit();
  ds.FieldByName("SELECAO")->SetAsBoolean(true);
  ds.Post();
  // Pressed on this very screen: a run by the host would open another one, where the pick is
  // missing.
  t->GetForm().ClicarBotao("ActSalvarProcesso");
  EXPECT_NE(t->MsgTreeProprio().ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
      << t->MsgTreeProprio().ParaTexto();
  pl::DestruirDMDefinitivo(c);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM FUNCCATSST WHERE TIPOACID IS NOT NULL"), "10 ");
  // No transaction without the import workspace.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), 1);
  // The receipt 1.1.C1 has a transaction, yet without the workspace the report is not linked to it
  // either.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM IMPXMLCAT WHERE CODIGOTRANSACAO IS NOT NULL"), 0);
  EXPECT_EQ(Linhas("SELECT CPFTRAB, STATUSCAT FROM IMPXMLCAT ORDER BY CPFTRAB"), "12345678909|4 98765432100|- ");
}

TEST_P(PersistenciaCatImpXML, FalhaNaTransacaoDesfazOCatInteiro) {
  // The generator's next code is taken: the transaction of the report fails
  // after its physician was added and its CAT filled.
  const long long proximo = pl::PegarProximaSequence("GEN_CODIGOESOCIALTRANSACAO") + 1;
  // Its receipt 'outro' differs from the report's, so the look-up by receipt finds nothing, a new
  // transaction is tried and its key collides.
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, RECIBO) "
                        "VALUES (1, :C, 'S-2210', 8, 'outro')",
                        pl::Variant(proximo));
  // The physician with inscription 9999 is new, so there is an added CORPOCLINICO row that the
  // rollback has to take back.
  Cat({"12345678909", "M1", "20/03/2024", 1, 1, "0830", 1, "12345678000190", "9999", "N", "1.1.C8"});
  auto r = Gravar();
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // The failure goes to the tree like other errors of saving; just the start of the text is
  // compared.
  EXPECT_NE(r.Arvore.ParaTexto().find("Ocorreram problemas ao persistir os dados: campo AGENCAUSADORACID "),
            std::string::npos)
      << r.Arvore.ParaTexto();
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCATSST WHERE TIPOACID IS NOT NULL"), 0);
  // The physician seeded in SetUp; the added one is gone.
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM CORPOCLINICO"), 1);
  EXPECT_EQ(Inteiro("SELECT COUNT(*) FROM FUNCCATSSTHS"), 1);
  // Neither mark nor transaction is left, so the report can be saved again.
  EXPECT_EQ(Linhas("SELECT STATUSCAT, CODIGOTRANSACAO FROM IMPXMLCAT"), "-|- ");
}

// Four reports of one contract on four days, so that the day alone tells them apart, with a
// different stored status for each.
TEST_P(PersistenciaCatImpXML, MarcacaoPorStatus) {
  Cat({"12345678909", "M1", "10/03/2024", 1, 1, "0830", 1, "12345678000190", "5555", "N", "1.1.C1"});
  Cat({"12345678909", "M1", "11/03/2024", 1, 1, "0830", 1, "12345678000190", "5555", "N", "1.1.C2"});
  Cat({"12345678909", "M1", "12/03/2024", 1, 1, "0830", 1, "12345678000190", "5555", "N", "1.1.C3"});
  Cat({"12345678909", "M1", "13/03/2024", 1, 1, "0830", 1, "12345678000190", "5555", "N", "1.1.C4"});
  pl::ExecutarSQLDireto("UPDATE IMPXMLCAT SET STATUSCAT = 0 WHERE DTACID = DATE '2024-03-10'");
  pl::ExecutarSQLDireto("UPDATE IMPXMLCAT SET STATUSCAT = 1 WHERE DTACID = DATE '2024-03-11'");
  pl::ExecutarSQLDireto("UPDATE IMPXMLCAT SET STATUSCAT = 3 WHERE DTACID = DATE '2024-03-12'");
  pl::ExecutarSQLDireto("UPDATE IMPXMLCAT SET STATUSCAT = 4 WHERE DTACID = DATE '2024-03-13'");
  pl::TnComponent* c = pl::CriarDMNovo("TnMoxDPPersistenciaCatImpXML");
  auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
  t->Executar();
  pl::TnGradeTela& g = *t->GetForm().Grades().front();
  auto situacao = [&] {
    std::string r;
    for (g.DataSet()->First(); !g.DataSet()->Eof(); g.DataSet()->Next())
      r += std::to_string(g.DataSet()->FieldByName("STATUS")->AsInteger()) + "/" +
           std::to_string(g.DataSet()->FieldByName("SELECIONADO")->AsInteger()) + " ";
    return r;
  };
  // A staged 0 is shown as 2 and ticked; 1, 3 and 4 are not.
  EXPECT_EQ(situacao(), "2/1 1/0 3/0 4/0 ");
  // Finds the row by company, CPF, date and CAT type, then ticks it in the grid, where the status
  // rules apply.
  auto marcar = [&](int dia) {
    ASSERT_TRUE(g.Localizar({pl::Variant(1), pl::Variant(std::string("12345678909")),
                             pl::Variant::FromDate(pl::EncodeDate(2024, 3, dia)), pl::Variant(1)}));
    g.Editar();
    g.DefinirTexto("SELECIONADO", "1");
    g.Gravar();
  };
  EXPECT_THROW(marcar(13), std::exception);
  // The refused tick leaves the row in editing; it is cancelled before the next row is looked for.
  g.Cancelar();
  EXPECT_THROW(marcar(11), std::exception);
  g.Cancelar();
  // Status 3 may be ticked after a question. The first answer is no, and the row stays unticked.
  pl::TnRespostasDialogo::Instancia().Adicionar("Existem históricos de alteração de dados cadastrais*", "Não");
  marcar(12);
  EXPECT_EQ(situacao(), "2/1 1/0 3/0 4/0 ");
  // Drops the earlier answer so that the question meets "Sim".
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Existem históricos de alteração de dados cadastrais*", "Sim");
  marcar(12);
  EXPECT_EQ(situacao(), "2/1 1/0 3/1 4/0 ");
  // Called on the open screen, where the tick given to 12 March lives; a host run would load the
  // rows afresh with status 3 unticked.
  dynamic_cast<staffdesk::TnMoxDPPersistenciaImpXMLBase*>(c)->PersistirSelecionados();
  EXPECT_EQ(Linhas("SELECT DATACAT FROM FUNCCATSST WHERE TIPOACID IS NOT NULL ORDER BY DATACAT"), "10/03 12/03 ");
  // 10 and 12 March went to 4; 11 March could not be ticked and keeps 1.
  EXPECT_EQ(situacao(), "4/0 1/0 4/0 4/0 ");
  pl::DestruirDMDefinitivo(c);
}

INSTANTIATE_TEST_SUITE_P(Firebird, PersistenciaCatImpXML, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, PersistenciaCatImpXML, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
