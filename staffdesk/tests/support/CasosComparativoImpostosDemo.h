/*
 * Seeds one month of company tax data, lets the payroll program build the comparison in a run of
 * its own, and checks the CSV files it leaves against stored ones. The rows go in over the test's
 * own connection, which is closed before the program is started on the same database. From then on
 * the test sees only an exit code, the program's output and its files, so a slip in the seed is
 * more likely to show as a difference in a CSV than as an error at the insert.
 */
#pragma once
// The tax comparison end to end, unchanged on Firebird and on PostgreSQL: the
// demo data set in a fresh database, June 2025 INSS tax rows of three
// contracts, the company's S-5011 of the month and the S-5001 returns of
// three employees (equal, within the tolerance, without payroll values); then
// `folha run TnMoxDPRelatorioComparativoImpostosESocial`, whose two datasets
// are compared with the files of tests/golden/comparativoimpostos.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/files/FileUtils.h"
#include "staffdesk/tests/support/DemoFolhaRun.h"

namespace teste {

class ComparativoImpostosDemo : public DemoFolhaRun {
 protected:
  ComparativoImpostosDemo() : DemoFolhaRun("folha-cmpimpostos") {}
};

TEST_P(ComparativoImpostosDemo, FolhaRunGravaCabecalhoELinhasINSS) {
  pl::AbrirConexao(cfg_, false);
  // Parents come before children: transaction 9001 and its return first, then rows that repeat
  // this key down to the establishment and the lotação. The amounts fit a base of 3000, that of
  // contract 1: 2.5 per cent is 75 and 1 per cent is 30, together the 105 of its third-party part
  // below.
  const std::vector<std::string> sqls = {
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (1, DATE '2020-01-01', 99)",
      // The company's S-5011 of June: lotação 1, category 101, RAT 2, and the
      // revenue codes of 2.5 and 1.0 to other entities.
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 9001, 'S-1299', 8)",
      "INSERT INTO ESOCIALEVENTORETORNO5011 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, "
      "INDSUBSTPATR, PERCREDCONTRIB) VALUES (1, 9001, 'S-1299', DATE '2025-06-01', 1, 0, 0)",
      "INSERT INTO ESOCIALRET5011IDEESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, TPINSC, NRINSC, "
      "ALIQRAT, FAP, ALIQRATAJUST) VALUES (1, 9001, 'S-1299', 1, 1, '12345678000195', 2, 1, 2)",
      "INSERT INTO ESOCIALRET5011IDELOTACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQLOTACAO, "
      "CODLOTACAO, FPAS, CODTERCS) VALUES (1, 9001, 'S-1299', 1, 1, '1', 515, '0115')",
      "INSERT INTO ESOCIALRET5011BASESREMUN (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQLOTACAO, SEQ, "
      "INDINCID, CODCATEG) VALUES (1, 9001, 'S-1299', 1, 1, 1, 1, 101)",
      "INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, TPCR, VRCR, "
      "VRCRSUSP) VALUES (1, 9001, 'S-1299', 1, '117001', 75, 0)",
      "INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, TPCR, VRCR, "
      "VRCRSUSP) VALUES (1, 9001, 'S-1299', 2, '118101', 30, 0)",
  };
  for (const std::string& s : sqls) pl::ExecutarSQLDireto(s);
  // June tax rows of contracts 1 to 3 (period 2).
  struct TImposto {
    int contrato;
    // Amounts stay text so that they reach the SQL exactly as typed, with a decimal point and no
    // rounding.
    const char *base, *parteEmp, *terc, *sat, *inss;
  };
  // The rows keep the same rates on their bases: 20 per cent for the employer, 3.5 for third
  // parties and 2 for RAT, so 2500 gives 500, 87.5 and 50. Contract 3 gets no S-5001 below, the
  // reverse of contract 5.
  for (const TImposto& i : {TImposto{1, "3000", "600", "105", "60", "281.62"},
                            TImposto{2, "2500", "500", "87.5", "50", "222.52"},
                            TImposto{3, "1800", "360", "63", "36", "148.02"}})
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, BASEINSSEMP, INSSPARTEEMP, INSSPARTETERC, "
        "INSSPARTESAT, VALORINSS) VALUES (1, 2, " + std::to_string(i.contrato) + ", 1, 1, 0, 0, '01', '1', " + i.base +
        ", " + i.parteEmp + ", " + i.terc + ", " + i.sat + ", " + i.inss + ")");
  // The S-5001 of contracts 1 (equal), 2 (base 0.20 above: within the
  // tolerance) and 5 (no payroll values).
  struct TRetorno {
    long long t;
    const char *cpf, *base, *inss;
  };
  // The difference of 0.20 is tolerated because the run below gets pValorDesconsiderar=0,50; a gap
  // above that would no longer be this case.
  for (const TRetorno& r : {TRetorno{9101, "52998224725", "3000", "281.62"},
                            TRetorno{9102, "11144477735", "2500.20", "222.52"},
                            TRetorno{9105, "71428793860", "2000", "164.62"}}) {
    const std::string t = std::to_string(r.t), cpf = std::string("'") + r.cpf + "'";
    // Every element joins t, which makes them all std::string; a bare literal among them would
    // leave the braced list without a single type and the loop would not compile. The code t ties
    // the rows of one return together.
    for (const std::string& s : {
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, ORIGEMDADO) "
             "VALUES (1, " + t + ", 'S-1200', 8, 1)",
             "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO) "
             "VALUES (1, " + t + ", DATE '2025-06-01', " + cpf + ", 1)",
             "INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, "
             "INDAPURACAO, CPFTRAB) VALUES (1, " + t + ", 'S-1200', DATE '2025-06-01', 1, " + cpf + ")",
             "INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, "
             "NRINSC, CODLOTACAO) VALUES (1, " + t + ", 'S-1200', 1, 1, '12345678000195', '1')",
             "INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, "
             "SEQEVENTO, CODCATEG, INDSIMPLES) VALUES (1, " + t + ", 'S-1200', 1, 1, 101, 0)",
             "INSERT INTO ESOCIALRET5001INFOPERREF (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, "
             "SEQEVENTO, SEQ, PERREF, IND13, TPVALOR, VALOR) VALUES (1, " + t + ", 'S-1200', 1, 1, 1, "
             "DATE '2025-06-01', 0, 11, " + r.base + ")",
             "INSERT INTO ESOCIALRET5001INFOPERREF (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, "
             "SEQEVENTO, SEQ, PERREF, IND13, TPVALOR, VALOR) VALUES (1, " + t + ", 'S-1200', 1, 1, 2, "
             "DATE '2025-06-01', 0, 21, " + r.inss + ")",
             "INSERT INTO ESOCIALRET5001INFOCPCALC (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, "
             "VRCPSEG, VRDESCSEG) VALUES (1, " + t + ", 'S-1200', 1, '108201', " + r.inss + ", " + r.inss + ")"})
      pl::ExecutarSQLDireto(s);
  }
  // The seeding ends here; the program reaches the same database through --db.
  pl::FecharConexao();

  // The month 06/2025 has to agree with the 2025-06-01 of the seeded rows, and the tolerance is
  // written with a decimal comma.
  const auto [codigo, saida] =
      Rodar("run TnMoxDPRelatorioComparativoImpostosESocial --db " + Especificacao() +
            " --var gCodigoEmpresa=1 pCompetencia=06/2025 pIndApuracao=1 pAtualizarRetornoseSocial=0"
            " pValorDesconsiderar=0,50 pImposto=1 pCodigoEmpresa=1 pDetalharImpostos=0 pListar=2");
  // Stops on failure, since the files may then not exist, and prints the program's output as the
  // reason.
  ASSERT_EQ(codigo, 0) << saida;
  const path golden = path(FOLHA_SOURCE_DIR) / "staffdesk" / "tests" / "golden" / "comparativoimpostos";
  const std::pair<const char*, const char*> arquivos[] = {
      {"TnMoxDPRelatorioComparativoImpostosESocial_cdsCabecalho.csv", "cabecalho.csv"},
      {"TnMoxDPRelatorioComparativoImpostosESocial_cdsINSSPrincipal.csv", "inss.csv"}};
  // EXPECT lets the second file be compared even when the first differs, and the streamed name
  // tells which one it was.
  for (const auto& [gerado, esperado] : arquivos)
    EXPECT_EQ(Ler(pasta_ / "saida" / gerado), Ler(golden / esperado)) << gerado;
}

}  // namespace teste
