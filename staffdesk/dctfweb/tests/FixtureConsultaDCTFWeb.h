/*
 * Gives each test case a database of its own and static helpers that insert, in plain SQL, the few
 * rows a consultation reads. Empresa comes first, since the other helpers refer to its fixed keys:
 * company 1, establishment 1, calculation period 100 and lotação 10. Contrato and Imposto then add
 * the payroll side, while Retorno5011, Retorno5001 and their detail helpers add the eSocial side
 * under a transaction number chosen by the caller. To check a result, Parametros and Rodar fill a
 * dataset, Linha moves it to a row and V reads an amount from that row.
 */
#pragma once
// A small company for the DCTFWeb consultation: establishment, lotação,
// eSocial configuration, payroll tax rows of March 2025 and the company's
// S-5011 return of that month, on either database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/dctfweb/nmoxDatasetsConsultaDCTFWeb.h"
#include "staffdesk/dctfweb/nmoxOConsultaDCTFWeb.h"
#include "wagebase/dctfweb/nMoxDadosCfgEmpresaMox.h"
#include "wagebase/dctfweb/nMoxDadosGPS.h"
#include "wagebase/dctfweb/nMoxDadosOrganograma.h"
#include "wagebase/dctfweb/nMoxDadosOutraEmpresa.h"

namespace consultadctfweb {

// Runs on the connection the fixture opened. The text is executed as given, so quotes and DATE
// prefixes are up to the caller.
inline void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
inline std::string N(long long v) { return std::to_string(v); }

class TFixtureConsultaDCTFWeb : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // An empty pointer means this database is not available and the case is skipped, not failed.
    // The macro returns from this function only, so a derived SetUp has to test IsSkipped() before
    // going on.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // The data caches keep their last key; each case has a database of its own.
    TnDadosGPSSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosOrganogramaSingleton::ReleaseInstance();
  }
  void TearDown() override {
    // The caches hold cursors of this database.
    TnDadosGPSSingleton::ReleaseInstance();
    TnDadosCfgEmpresaMoxSingleton::ReleaseInstance();
    TnDadosOutraEmpresaSingleton::ReleaseInstance();
    TnDadosOrganogramaSingleton::ReleaseInstance();
    // The connection is closed only after the caches have let go of their cursors, and the
    // database object that owns everything goes last.
    pl::FecharConexao();
    db_.reset();
  }

  // Company 1 (classification 99), establishment 1 (CNPJ 12.345.678/0001-95),
  // GPS table 1, lotação 10.
  static void Empresa(int classifTrib = 99) {
    // Configuration rows start on 2020-01-01, well before March 2025, so they are already in force
    // in the month under test.
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
        "'12345678000195')");
    // CODIGOTABGPS 1 is the common key: the establishment, the organogram node and the lotação all
    // point to the GPS row inserted below.
    Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (1, 1, 1)");
    Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (1, DATE '2020-01-01', " +
        N(classifTrib) + ")");
    Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, QUEBRAGPS, PORTEEMP) VALUES (1, DATE '2020-01-01', "
        "1, 1)");
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CENTRAL, ATIVIDADESIMPLES, CODIGOTABGPS) "
        "VALUES (1, 1, '01', 0, 0, 1)");
    Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCDIRAUTON, PERCPARTEEMP, PERCPARTESAT, "
        "PERCACRESCFAP) VALUES (1, 1, DATE '2020-01-01', 20, 20, 2, 1)");
    Sql("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, CODIGOTABGPS, DATAINICIAL) "
        "VALUES (1, 10, 1, DATE '2020-01-01')");
    Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')");
    Sql("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC) VALUES (1)");
    // Period 100 spans the whole of March. FUNCPERCALCULO and IMPOSTOCALCULO rows name it by
    // number.
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, SEQ) VALUES (1, 100, 1, DATE '2025-03-01', DATE '2025-03-01', DATE '2025-03-31', 1)");
  }
  // A contract of category `categoria` working in establishment 1.
  static void Contrato(int c, int categoria) {
    // One number serves as both person and contract code. The CPF is ten zeros followed by `c`, so
    // contract 1 gets "00000000001"; only a one-digit `c` keeps it at eleven characters.
    // Retorno5001 builds the same text, which is how its return matches this worker.
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + N(c) + ", 'Trabalhador " + N(c) +
        "', '0000000000" + N(c) + "')");
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL, FORMACALCULO) VALUES (1, " + N(c) + ", " + N(c) + ", 1, DATE '2020-01-01', " + N(categoria) +
        ", 1)");
    // Classification '01' is the organogram node created by Empresa.
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, " +
        N(c) + ", DATE '2020-01-01', 1, '01')");
    // DATALOCAL repeats the transfer date above, tying the calculation to that workplace.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES (1, " + N(c) +
        ", 100, DATE '2020-01-01')");
  }
  // The contract's March tax row; `processo` '1' is the row the payroll
  // keeps, '0' the one calculated without the judicial processes.
  static void Imposto(int c, int seq, const char* processo, double baseEmp, double parteEmp, double valorInss,
                      double parteTerc = 0) {
    // `seq` also fills CODIGOCENTROCUSTO, so a second row of one contract lies in another cost
    // centre. `baseEmp` goes into both the worker's and the employer's base, while the 13th-salary
    // base, SAT and FAP stay at zero. Example: Imposto(1, 1, "1", 3000, 600, 270) stores both
    // bases as 3000.000000, the employer's part as 600 and the worker's contribution as 270.
    Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, BASEINSSFUNC, BASEINSSEMP, BASEINSS13EMP, "
        "INSSPARTEEMP, INSSPARTESAT, ACRESFAP, VALORINSS, INSSPARTETERC) VALUES (1, 100, " + N(c) + ", " + N(seq) +
        ", 1, " + N(seq) + ", 0, '01', '" + processo + "', " + std::to_string(baseEmp) + ", " +
        std::to_string(baseEmp) + ", 0, " + std::to_string(parteEmp) + ", 0, 0, " + std::to_string(valorInss) + ", " +
        std::to_string(parteTerc) + ")");
  }
  // A returned S-5011 of March 2025 stored under transaction `t` (status
  // `status`), establishment 1 and lotação 10.
  static void Retorno5011(long long t, int status = 8, const char* perApur = "2025-03-01", int indApuracao = 1) {
    // The transaction is the S-1299 closing; the S-5011 is stored as its return under the same
    // number.
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, " + N(t) +
        ", 'S-1299', " + N(status) + ")");
    // `perApur` lands inside a DATE literal and must be written as year-month-day. The receipt
    // number ends in `t`, so it differs between transactions, while the event id is the same for
    // all.
    Sql("INSERT INTO ESOCIALEVENTORETORNO5011 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, "
        "IDEVENTO, NRRECARQBASE, NRINSC, CLASSTRIB) VALUES (1, " + N(t) + ", 'S-5011', DATE '" + perApur + "', " +
        N(indApuracao) + ", 'ID1123456780000002025040112000000001', '1.2.0000000000000000" + N(t) +
        "', '12345678', '99')");
    // SEQESTAB 1 is the number the lotação and establishment amounts refer to, and NRINSC equals
    // the CNPJ that Empresa stores.
    Sql("INSERT INTO ESOCIALRET5011IDEESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, TPINSC, NRINSC, "
        "ALIQRAT, FAP, ALIQRATAJUST) VALUES (1, " + N(t) + ", 'S-5011', 1, 1, '12345678000195', 2, 1, 2)");
    // Sequence 1 is taken here, so further lotações of the same return start at 2.
    Lotacao5011(t, 1, "10");
  }
  // `codigo` is text in the return, where LOTACAO holds a number: "10" stands for lotação 10.
  static void Lotacao5011(long long t, int seq, const char* codigo, int fpas = 515) {
    Sql("INSERT INTO ESOCIALRET5011IDELOTACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQLOTACAO, "
        "CODLOTACAO, FPAS, CODTERCS) VALUES (1, " + N(t) + ", 'S-5011', 1, " + N(seq) + ", '" + codigo + "', " +
        N(fpas) + ", '0115')");
  }
  // An amount per establishment (infoCREstab).
  static void ValorEstab(long long t, int seq, const char* tpcr, double vr, double susp = 0) {
    // `seq` must differ for each amount of one return. `tpcr` is the six-digit code without its
    // hyphen, so "108201" is what the screen shows as 1082-01.
    Sql("INSERT INTO ESOCIALRET5011INFOCRESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQ, TPCR, "
        "VRCR, VRSUSPCR) VALUES (1, " + N(t) + ", 'S-5011', 1, " + N(seq) + ", '" + tpcr + "', " + std::to_string(vr) +
        ", " + std::to_string(susp) + ")");
  }
  // An amount at company level (infoCRContrib).
  static void ValorEmpresa(long long t, int seq, const char* tpcr, double vr, double susp = 0) {
    // No SEQESTAB here, as the amount belongs to the whole company. The suspended amount is in
    // VRCRSUSP, whereas the establishment table calls it VRSUSPCR.
    Sql("INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, TPCR, VRCR, "
        "VRCRSUSP) VALUES (1, " + N(t) + ", 'S-5011', " + N(seq) + ", '" + tpcr + "', " + std::to_string(vr) + ", " +
        std::to_string(susp) + ")");
  }
  static void BaseRemun(long long t, int seqLotacao, int seq, int categoria, double salFam, double salMat) {
    // `seqLotacao` is the sequence given to Lotacao5011, not the lotação code; the one made by
    // Retorno5011 is 1.
    Sql("INSERT INTO ESOCIALRET5011BASESREMUN (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQLOTACAO, "
        "SEQ, INDINCID, CODCATEG, VRSALFAM, VRSALMAT, VRCALCSEST, VRDESCSENAT, VRCALCSENAT) VALUES (1, " + N(t) +
        ", 'S-5011', 1, " + N(seqLotacao) + ", " + N(seq) + ", 1, " + N(categoria) + ", " + std::to_string(salFam) +
        ", " + std::to_string(salMat) + ", 0, 0, 0)");
  }

  // The S-1200 of contract `c` (CPF "0000000000c") answered by an S-5001
  // of March 2025: category, base of kind 11 and the insured's contribution.
  static void Retorno5001(long long t, int c, int categoria, double base, const char* tpcr, double vrCpSeg,
                          const char* matricula = "NULL") {
    // Unlike Retorno5011, the status is fixed at 8.
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, " + N(t) +
        ", 'S-1200', 8)");
    Sql("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO, "
        "CONTRATOEMPREGADO) VALUES (1, " + N(t) + ", DATE '2025-03-01', '0000000000" + N(c) + "', 1, '" + N(c) + "')");
    Sql("INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, "
        "CPFTRAB) VALUES (1, " + N(t) + ", 'S-5001', DATE '2025-03-01', 1, '0000000000" + N(c) + "')");
    Sql("INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, "
        "NRINSC, CODLOTACAO) VALUES (1, " + N(t) + ", 'S-5001', 1, 1, '12345678000195', '10')");
    // `matricula` is inserted without quotes so that the default becomes SQL NULL; a real value
    // must bring its own, as in "'123'".
    Sql("INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, "
        "SEQEVENTO, MATRICULA, CODCATEG) VALUES (1, " + N(t) + ", 'S-5001', 1, 1, " + matricula + ", " +
        N(categoria) + ")");
    Sql("INSERT INTO ESOCIALRET5001INFOBASECS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, "
        "SEQ, IND13, TPVALOR, VALOR) VALUES (1, " + N(t) + ", 'S-5001', 1, 1, 1, 0, 11, " + std::to_string(base) + ")");
    // The second row holds the contribution as kind 21 next to the base of kind 11, with SEQ 2 to
    // keep them apart.
    Sql("INSERT INTO ESOCIALRET5001INFOBASECS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, "
        "SEQ, IND13, TPVALOR, VALOR) VALUES (1, " + N(t) + ", 'S-5001', 1, 1, 2, 0, 21, " + std::to_string(vrCpSeg) +
        ")");
    // Calculated and deducted contribution receive the same amount, so this return never shows a
    // difference between them.
    Sql("INSERT INTO ESOCIALRET5001INFOCPCALC (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, "
        "VRCPSEG, VRDESCSEG) VALUES (1, " + N(t) + ", 'S-5001', 1, '" + tpcr + "', " + std::to_string(vrCpSeg) +
        ", " + std::to_string(vrCpSeg) + ")");
  }

  static TParamsDCTFweb Parametros(int ind = 1, const char* empresas = "1") {
    TParamsDCTFweb p;
    p.Empresas = empresas;
    p.DataInicial = pl::EncodeDate(2025, 3, 1);
    // With the first day above, this covers 1 to 31 March, the month of the seeded rows.
    p.DataFinal = pl::EndOfTheMonth(pl::EncodeDate(2025, 3, 1));
    p.IndApuracao = static_cast<std::uint16_t>(ind);
    p.ModoExibicao = "1;2";
    return p;
  }
  template <class Q>
  static void Rodar(pl::TnClientDataSet& ds, const TParamsDCTFweb& p, bool comParametros = true) {
    // The query is bound to the caller's dataset, which keeps the rows after the query object is
    // gone. Parameters have to be set before PreencherDados; `comParametros` false runs it without
    // them.
    Q q({&ds});
    if (comParametros) q.SetParamsDCTFweb(p);
    q.PreencherDados();
  }
  // The category line of a code (the first one), or nullptr-like: fails.
  static bool Linha(pl::TnClientDataSet& ds, const std::string& codigo, int lotacao = -1) {
    // Every search restarts at the first row, and on success the dataset stays on the match so
    // that V can read it. With a negative `lotacao` the CodigoLotacao field is not touched at all.
    for (ds.First(); !ds.Eof(); ds.Next())
      if (ds.FieldByName("CategeSocial")->AsString() == codigo &&
          (lotacao < 0 || ds.FieldByName("CodigoLotacao")->AsInteger() == lotacao))
        return true;
    return false;
  }
  // Reads the current row, so a successful Linha or another positioning call has to come before
  // it.
  static double V(pl::TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo)->AsFloat(); }

  // Stays null when the case is skipped; otherwise it must outlive every cursor and the
  // connection.
  std::unique_ptr<pl::TBancoTeste> db_;
};

}  // namespace consultadctfweb
