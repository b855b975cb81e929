/*
 * Builds a small payroll register in a test database and checks what the record-sheet base loads
 * from it. For each test, SetUp opens the database chosen by the derived class, clears the
 * external variables and runs Cadastro. The test then gets a sheet from Ficha, sets its filters
 * and Historicos, calls the loaders and compares the datasets with texts produced by Linhas. The
 * macro at the end holds the test bodies, so one list runs unchanged for every fixture class it is
 * given. Expected texts and row counts come straight from the values inserted in Cadastro, so a
 * changed or added row there usually means changing several tests. Some tests add or update rows
 * of their own after the common register is in place.
 */
#pragma once
// The record-sheet base on a small register, on both databases: two
// companies (the first in two processing groups), six contracts with
// transfers, a teacher, an annuity, two work cards and an establishment
// without its municipality.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/recordsheets/nMoxDPFichaRegistroBase.h"

namespace teste {

// Opens up parts of the base that a test has to reach: the per-location switch, the field that
// selects hours in hundredths, and the route by which a sheet variant feeds its own main query to
// the base. The loading itself is not replaced, so the tests exercise the base's own code.
class TnFichaRegistroTeste : public TnMoxFichaRegistroBase {
 public:
  // Off by default, which stands for one sheet per employee. Ficha sets it before
  // DataModuleCreate, so the value already holds if the base asks during creation.
  bool Separar = false;
  // The answer changes how many rows a history gives. For contract 1, four salaries load as four
  // rows when this is false and as five when it is true, because the salary of 2021-01-01 is then
  // listed under both the location in force (2020-01-01) and the next one (2021-06-01).
  bool SepararPorLocal() override { return Separar; }
  using TnMoxFichaRegistroBase::FHoraCent;
  // A printed variant's own main query, copied by the base.
  void CopiarDe(const std::string& sql) {
    // MontarSQL fills the %0:s mark with the current filters, so set CodigoFuncContr and the like
    // before calling CopiarDe. With no filter set, "A %0:s B" becomes "A  B" with both spaces
    // kept. The query has to be open before CopiarFuncionarios, which takes its rows from it.
    AbrirDados(MontarSQL(sql));
    // A query that lacks a required head field makes the copy throw with the company, the contract
    // and the field in the message, and the test then expects both the employee and the photo
    // datasets to be empty. The exception passes through CopiarDe untouched.
    CopiarFuncionarios();
  }
};

// Shared fixture for both databases. It stays abstract because Tipo is pure virtual: a derived
// class names the database and is then passed to CASOS_FICHA_REGISTRO_BASE, which defines the
// tests on it. GoogleTest builds a new fixture object for each test, so banco_ and ficha_ start
// out null every time.
class CasosFichaRegistroBase : public ::testing::Test {
 protected:
  // Called from SetUp and not from a constructor, so the override of the derived class is already
  // in effect when the database is chosen.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: the database must exist and be open before Cadastro runs its inserts, and
  // the variables are cleared first so that values left by an earlier test cannot influence this
  // one. No sheet is created here; each test asks for one through Ficha, some of them after
  // changing rows.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null result means that this database is not configured, so the test is reported as skipped
    // and not as failed. GTEST_SKIP returns from SetUp, which keeps Abrir from being called on a
    // null pointer and keeps the test body from running.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // Sql passes no connection along, so the inserts below depend on this database having been
    // opened first.
    banco_->Abrir();
    pl::LimparExternalVars();
    Cadastro();
  }
  // GoogleTest runs this even when SetUp skipped the test or the body failed, so ficha_ may be
  // null here. The sheet goes first, while banco_ is still alive; banco_ is released later, when
  // the fixture itself is destroyed.
  void TearDown() override {
    // DataModuleDestroy is called by hand as the counterpart of DataModuleCreate in Ficha, and
    // must come before reset deletes the object.
    if (ficha_) ficha_->DataModuleDestroy();
    ficha_.reset();
    // Cleared a second time so that nothing set during the test reaches whatever runs next in the
    // same process.
    pl::LimparExternalVars();
  }

  // The text is run as it stands, with no parameters, so callers write complete SQL literals:
  // quotes around strings, DATE before dates, and a point as the decimal mark. A quote inside a
  // value would have to be doubled by the caller.
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }

  // Gives the test a new sheet with empty filters and Historicos, replacing any earlier one.
  // References returned before are dangling after the next call. The salary test therefore keeps
  // its first sheet in an inner block, and the daily-hours test takes a new reference in each pass
  // of its loop.
  TnFichaRegistroTeste& Ficha(bool separar = false) {
    // The old sheet is shut down before its replacement is constructed, because the assignment
    // below deletes the old object only after the new one exists. Without this call, two started
    // sheets would overlap for a moment.
    if (ficha_) ficha_->DataModuleDestroy();
    ficha_ = std::make_unique<TnFichaRegistroTeste>();
    // Must precede DataModuleCreate, for the reason given at the field.
    ficha_->Separar = separar;
    ficha_->DataModuleCreate();
    return *ficha_;
  }

  // The rows of a dataset: the given fields joined by ":", rows by ";";
  // dates as yyyy-mm-dd.
  static std::string Linhas(pl::TnClientDataSet& ds, std::initializer_list<const char*> campos) {
    // Reads through the dataset's current index and range, so a test that needs a fixed row order
    // calls SetIndexFieldNames first, and SetRange narrows what is listed. The cursor is moved and
    // ends past the last row. An empty dataset gives an empty text.
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      // Tracks the first field, so that ":" goes between values and not in front of the row. The
      // separator is not escaped: a field holding 08:00 adds a colon of its own, and
      // "Comercial:44:00:08:00" is three fields, not five.
      bool primeiro = true;
      for (const char* c : campos) {
        // Looked up by name in every row, in the order the caller lists the names, which need not
        // be the dataset's own field order.
        const pl::TField* f = ds.FieldByName(c);
        std::string v;
        // Null gets a mark of its own, so that the tests can tell it from an empty text or a zero.
        // Contract 2's address number, stored as 'S/N', comes out as "~", while the FUMANTE value
        // '0' stays "0".
        if (f->IsNull())
          v = "~";
        else if (f->DataType() == pl::ftDate || f->DataType() == pl::ftDateTime)
          v = Data(f->AsDateTime());
        else
          v = f->AsString();
        // The conditional yields a C string, and adding v, a std::string, makes the whole
        // expression a std::string before it is appended to l.
        l += (primeiro ? "" : ":") + v;
        primeiro = false;
      }
      // The row mark follows every row, the last one included, which is why the expected texts end
      // in ";".
      r += l + ";";
    }
    return r;
  }
  // Defined below the class, since Linhas needs just the declaration.
  static std::string Data(pl::TDateTime d);

  // Fills the register that the tests share. Lookup tables come first, then the contracts in one
  // loop, and then the extra histories of contracts 1 and 2, one of which updates rows written by
  // the loop. The SQL keeps to plain inserts, updates and DATE literals, so the same text serves
  // both databases.
  void Cadastro() {
    // Company 1 owns contracts 1 to 4 and company 2 owns 5 and 6. The names end in the code, so an
    // expected text such as "Empresa 2" shows at once which company a row came from.
    for (int e : {1, 2}) Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + std::to_string(e) +
                             ", 'Empresa " + std::to_string(e) + "')");
    // Company 1 sits in groups 10 and 20, and company 2 in neither. With CodigoGrupoProc "10;20",
    // a plain join to this table would give every row of company 1 twice; the test expects three
    // employee rows, not six, and none of company 2.
    Sql("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (10, 1)");
    // This second group is what makes duplicates possible. The totals checked with both groups
    // chosen are 7 location rows (four of contract 1 plus one each of 2, 3 and 4) and 8 salaries
    // (four, two, one and one).
    Sql("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (20, 1)");
    // Shown in the employee dataset as the establishment's street type; the four establishments
    // below all refer to code 1.
    Sql("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')");
    // A municipality is stored under state and code together. Every person lives in this one, so a
    // contract that drops out of the employee dataset for want of a municipality does so because
    // of its establishment and not its person.
    Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('SP', 100, 'São Paulo')");
    // Used by establishment 2 of company 1 alone. Contract 1 moves there and back, so its rows per
    // location should read São Paulo, Niterói, São Paulo, which shows that the municipality
    // follows the location of each row.
    Sql("INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC) VALUES ('RJ', 200, 'Niterói')");
    // Establishment 1 of company 2 names a municipality that is not registered.
    struct Estab {
      // The establishment code is unique within its company and not beyond it, so lookups need
      // both values: establishment 2 is in RJ for company 1 and in SP for company 2.
      int empresa, estab;
      const char* uf;
      // Code 999 has no MUNICIPIO row. An inner join to the municipality therefore loses the
      // establishment, and with it contract 5.
      int munic;
    };
    // Company 2 needs two establishments so that contract 5 can sit at the one without a
    // municipality while contract 6, at establishment 2, is complete and still gives company 2 a
    // row in the employee dataset.
    for (const Estab& e : {Estab{1, 1, "SP", 100}, Estab{1, 2, "RJ", 200}, Estab{2, 1, "SP", 999},
                           Estab{2, 2, "SP", 100}}) {
      // Serves as the two key values in the SQL and also as part of the establishment's name. That
      // is why the expected names contain a comma: for company 1 and establishment 2, k is "1, 2"
      // and the name is 'Estab 1, 2'.
      const std::string k = std::to_string(e.empresa) + ", " + std::to_string(e.estab);
      // The federal registration is 13 fixed digits plus the establishment code, so it keeps its
      // 14 digits only while that code has one digit. Company 1 and company 2 share the same
      // numbers, as the company does not enter into it.
      Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL, NOMEFANTASIA, CODIGOTIPOLOGR, "
          "ENDERESTAB, NUMENDERESTAB, SIGLAESTADO, CODIGOMUNIC, CODIGOATIVFEDERAL) VALUES (" +
          k + ", 'Estab " + k + "', '1234567800019" + std::to_string(e.estab) + "', 'Fantasia', 1, 'Rua A', '10', '" +
          e.uf + "', " + std::to_string(e.munic) + ", '4711302')");
      // Points every establishment at bank 104, whose name reaches the employee dataset as
      // NomeBancoFGTS. The link is by code only; the BANCO row is inserted after this loop.
      Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOBANCOFGTS) VALUES (" + k + ", 104)");
      // Every establishment gets unit '01', the one that all locations below use. Filtering by
      // ClassifOrgan "01" therefore keeps all four employee rows, and "02" leaves none.
      Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) VALUES (" + k +
          ", '01', 'Administração')");
    }
    Sql("INSERT INTO BANCO (CODIGOBANCO, NOMEBANCO) VALUES (104, 'Caixa')");
    // The letter in TIPOCONTR, not the code, is what the tests expect in the TipoContr field.
    Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR) VALUES (1, 'Empregado', 'E')");
    // The reason on admission jobs and on the salaries; the histories show its description in
    // DescrMotivo.
    Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (1, 'Admissão')");
    // Used by contract 1's second job alone, so the job history can show two different reasons.
    Sql("INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (2, 'Promoção')");
    // The code in CBO travels with the job: the job history expects 411005 beside Auxiliar and
    // 252105 beside Analista.
    Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Auxiliar', '411005')");
    Sql("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (2, 'Analista', '252105')");
    // Every job row refers to this function, but its description is a hidden field by default. It
    // becomes visible after UTILFUNCAO is set to 1 in the company's configuration and the jobs are
    // loaded again.
    Sql("INSERT INTO FUNCAO (CODIGOFUNCAO, DESCRFUNCAO) VALUES (7, 'Atendimento')");
    // Every contract that has a union starts in this one. The union filter test adds a second
    // union and moves contract 6 to it, so that CodigoSind "2" leaves a single employee and a
    // single salary.
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (1, 'Sindicato Comerciários')");
    // Schedule 1: Monday 2024-01-01 two periods, Sunday 2024-01-07 a day off.
    Sql("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL, CARGAHORDIARIA) VALUES "
        "(1, 'Comercial', 13200, 480)");
    // A working time: its periods are the HORARIODETALHE rows below, and each one becomes a line
    // of the daily hours.
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (1, 'Normal', 1)");
    // A rest day has no period rows, yet it must still appear. The daily hours expect one line
    // with a null SEQ, "Folga" in place of the entry time, and null exit and hours, so the loader
    // cannot simply drop a time that has no periods.
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (2, 'Descanso', 2)");
    // NUMEROHORAS is in minutes: 240 is shown as 04:00.
    Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA, NUMEROHORAS) VALUES "
        "(1, 1, '08:00:00', '12:00:00', 240)");
    // 270 minutes are shown as 04:30. The two periods add up to 510, while the schedule row says
    // 480 for the day, so the expected daily load of 08:00 comes from the schedule and not from
    // the sum of its periods.
    Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA, NUMEROHORAS) VALUES "
        "(1, 2, '13:00:00', '17:30:00', 270)");
    // The weekday is worked out from the date, which gives "Segunda-Feira" with DiaOrdem 1. The
    // two periods of this time make two lines. When a test adds 2024-01-08 with the same time, no
    // new lines are expected; 2024-01-15 with another time does add one.
    Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2024-01-01', 1)");
    // Sunday comes out with DiaOrdem 7, so it sorts after Monday and closes the list.
    Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2024-01-07', 2)");

    // Six contracts: 1 and 2 complete, 3 without a job, 4 with its job and
    // union after its location date, 5 at the establishment without a
    // municipality, 6 complete in company 2.
    struct Contrato {
      // One number, contr, gives the contract, the person, the last digit of the CPF and the day
      // of birth. It must stay a single digit: 10 would produce the date '1990-05-010' and a CPF
      // of 12 digits.
      int empresa, contr, estab;
      // Plain yyyy-mm-dd text, wrapped in a DATE literal further down.
      const char* adm;
    };
    // Contract numbers do not repeat across the companies, so later statements can pick contract 1
    // by its number alone. In the employee dataset, contracts 1 and 6 give one row each and
    // contract 2 gives two, which makes the total of 4 that several tests check; 3, 4 and 5 give
    // none.
    for (const Contrato& c : {Contrato{1, 1, 1, "2020-01-01"}, Contrato{1, 2, 1, "2021-01-01"},
                              Contrato{1, 3, 1, "2021-01-01"}, Contrato{1, 4, 1, "2021-01-01"},
                              Contrato{2, 5, 1, "2021-01-01"}, Contrato{2, 6, 2, "2021-01-01"}}) {
      const std::string p = std::to_string(c.contr);
      // The company and contract pair that opens the value list of the contract tables below;
      // every history hangs on these two columns.
      const std::string k = std::to_string(c.empresa) + ", " + p;
      // Reused as admission date, first location date and start of most histories. The employee
      // dataset looks for what is in force on the location date, so rows starting on that same day
      // must count as in force.
      const std::string adm = std::string("DATE '") + c.adm + "'";
      // Contract 2's person has 'S/N' as the address number, which the employee dataset is
      // expected to turn into null, while the others keep "45". No father's name is given, so
      // NOMEPAI reads null for everyone.
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC, SEXO, GRAUINSTR, NACIONALIDADE, RACACOR, "
          "ESTADOCIVIL, ENDERECO, NUMEROENDER, SIGLAESTADO, CODIGOMUNIC, CPFFUNC) VALUES (" +
          p + ", 'Pessoa " + p + "', DATE '1990-05-0" + p + "', '1', '07', 10, 1, '1', 'Rua B', '" +
          (c.contr == 2 ? "S/N" : "45") + "', 'SP', 100, '0000000000" + p + "')");
      // OPTANTEFGTS is a required field. One test sets it to null for contract 2 and expects the
      // load to fail with a message naming company, employee and field, and to leave no rows
      // behind. Filtering for "1;6" then loads two employees, as contract 2 is no longer selected.
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "PERPGTO, OPTANTEFGTS, MODOPGTO) VALUES (" +
          k + ", " + p + ", 1, " + adm + ", 1, '1', 1)");
      // The first location, of type 1 and dated at admission. Its FICHAREG '15' is the record
      // number in the employee dataset, and it also gives the register text "n. 15" in the
      // location history.
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF, "
          "LIVROREG, FOLHALIVROREG, FICHAREG) VALUES (" +
          k + ", " + adm + ", " + std::to_string(c.estab) + ", '01', 1, '1', '1', '15')");
      // Without a job in force on the location date there is no employee row. Contract 3 never
      // gets a job, and contract 4's starts on 2022-01-01, a year after its single location of
      // 2021-01-01. Both still have locations, salaries and photo rows, so their histories count
      // even though they have no head.
      if (c.contr != 3)
        Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO, CODIGOFUNCAO, "
            "CODIGOMOTIVO) VALUES (" +
            k + ", " + (c.contr == 4 ? std::string("DATE '2022-01-01'") : adm) + ", 1, 7, 1)");
      // The schedule history shows the monthly load of 13200 minutes (220 hours) as 44:00, a fifth
      // of it, and the daily 480 minutes as 08:00. With FHoraCent set to "1" the same values read
      // 44,00 and 8,00.
      Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (" + k + ", " +
          adm + ", 1)");
      // Contract 4 gets no union row, so its late job is not the sole thing it lacks for an
      // employee row. Contract 3 does have a union, which leaves the job as the one difference
      // that keeps it out.
      if (c.contr != 4)
        Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (" + k +
            ", " + adm + ", 1)");
      // Contracts 1 and 2 are left out because their salaries come from the table further down; a
      // row here as well would add to the counts and to the employee rows. The 900 is what
      // contract 6 shows in the employee dataset and in the salary history filtered by union.
      if (c.contr != 1 && c.contr != 2)
        Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
            "CODIGOMOTIVO) VALUES (" +
            k + ", " + adm + ", 1, 1, 900, 1)");
    }
    // Contract 1: transfers to establishment 2 and back, one leave-type row
    // between them; salaries at admission, between transfers, on a transfer
    // date and at the last transfer.
    Sql("UPDATE FUNCLOCAL SET FICHAREG = '15', LIVROREG = '1', FOLHALIVROREG = '1' WHERE CODIGOFUNCCONTR = 1");
    // A row of type 2 is a location record but not a transfer. It appears among the four locations
    // and the four photo rows, yet the load of all locations gives three rows, and the location
    // after 2020-01-01 is taken to be 2021-06-01. The previous-location dataset expects this row's
    // book 2, record 9 and sheet 5 beside both later transfers.
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF, "
        "LIVROREG, FOLHALIVROREG, FICHAREG) VALUES (1, 1, DATE '2021-05-31', 1, '01', 2, '2', '5', '9')");
    // Record number '0' counts as no record number: the register text falls back to book and
    // sheet, "L. n. 3 e FL. n. 12", where the rows with 15 and 9 read "n. 15" and "n. 9".
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF, "
        "LIVROREG, FOLHALIVROREG, FICHAREG) VALUES (1, 1, DATE '2021-06-01', 2, '01', 1, '3', '12', '0')");
    // A null record number takes the same fallback as '0' and gives "L. n. 4 e FL. n. 7". One test
    // then also clears the book of this row and expects the whole text to be null, not a text with
    // a gap. The return to establishment 1 means one establishment appears under two separate
    // transfer dates.
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF, "
        "LIVROREG, FOLHALIVROREG, FICHAREG) VALUES (1, 1, DATE '2022-03-01', 1, '01', 1, '4', '7', NULL)");
    struct Sal {
      // No company here, as the insert below always writes company 1.
      int contr;
      const char* data;
      // Tells apart salaries that start on the same date; contract 2 needs it for its two rows of
      // 2021-01-01.
      int seq;
      // Text that goes into the statement without quotes, so it must be a valid SQL number.
      const char* valor;
    };
    // Contract 1 earns 1000, 1500 and 2000 at its three transfers, the values expected with all
    // locations loaded; the 1200 of 2021-01-01 falls between two of them and shows in the history
    // alone. Contract 2 has 1200 and 1300 on one date, so it yields two employee rows. Each salary
    // also carries a union agreement code of 0, which the history is expected to show as null.
    for (const Sal& s : {Sal{1, "2020-01-01", 1, "1000"}, Sal{1, "2021-01-01", 1, "1200"},
                         Sal{1, "2021-06-01", 1, "1500"}, Sal{1, "2022-03-01", 1, "2000"},
                         Sal{2, "2021-01-01", 1, "1200"}, Sal{2, "2021-01-01", 2, "1300"}})
      Sql("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
          "CODIGOMOTIVO, PERCAUMENTO, CODIGOSINDDISSIDIOEMP) VALUES (1, " +
          std::to_string(s.contr) + ", DATE '" + s.data + "', " + std::to_string(s.seq) + ", 1, " + s.valor +
          ", 1, 5, 0)");
    // The promotion falls between the transfers of 2020-01-01 and 2021-06-01, so the first
    // location shows Auxiliar and the later two Analista. With one sheet per location, this job
    // and the admission job are each expected twice, under both of those locations; otherwise each
    // appears once, under the location of 2020-01-01.
    Sql("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO, CODIGOFUNCAO, CODIGOMOTIVO) "
        "VALUES (1, 1, DATE '2021-03-01', 2, 7, 2)");
    // Contract 2: a teacher with an annuity and two work cards (the first
    // registered at two start dates).
    Sql("INSERT INTO PROFTIPOAULA (CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA, CODIGOEMPRESA) VALUES (1, 'Teórica', 1)");
    // Class hours are in minutes, so 90 and 0 read 01:30 and 00:00. The weekly and rest-day
    // indexes are shown as one sum: 4.5 + 0.75 = 5,25, with a decimal comma in the text.
    Sql("INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
        "QTDEHORADIURNA, QTDEHORANOTURNA, INDICESEMANAL, INDICEDSR, CODIGOMOTIVO) VALUES "
        "(1, 2, 1, DATE '2021-01-01', 90, 0, 4.5, 0.75, 1)");
    // Matched to the row above through contract and class type, so that the teacher history can
    // show the value per class, 35,5, on the same line as the hours.
    Sql("INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
        "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 2, DATE '2021-01-01', 1, 1, 35.5)");
    // Gives the single annuity line "2:2021-01-01:1:1:5:3", in which the second 1 after the date
    // is the type and the first is the establishment, taken from the contract's location and not
    // stored in this row.
    Sql("INSERT INTO FUNCANUIDADE (CODIGOEMPRESA, CODIGOFUNCCONTR, INICIOANUIDADE, TIPOANUIDADE, PERCANUIDADE, "
        "NUMEROANOS) VALUES (1, 2, DATE '2021-01-01', 1, 5, 3)");
    // The annuity history below reads this table twice, once for the annuity and once for the
    // length of service, so two codes with different descriptions are needed to show that the two
    // lookups are not mixed up.
    Sql("INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE) VALUES (1, 'Triênio')");
    Sql("INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE) VALUES (2, 'Tempo de casa')");
    // CODIGOANUIDADE 1 must come back as Triênio and CODIGOTEMPOSERVICO 2 as Tempo de casa. The
    // guaranteed percentage 2.5 is shown as 2,5.
    Sql("INSERT INTO FUNCHISTANUIDADE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIO, CODIGOANUIDADE, ANUIDADE, "
        "SITUACAO, PERCGARANTIDO, TIPOANUIDADE, CODIGOTEMPOSERVICO) VALUES (1, 2, DATE '2021-01-01', 1, 3, 1, 2.5, "
        "1, 2)");
    // Each text is a ready-made piece of a value list, with its own quotes and DATE literals. Card
    // 111 is registered twice and must be listed once, with the later start 2022-01-01. The
    // employee dataset shows the newest card, 333, although it starts in 2023, after the location
    // date of 2021-01-01.
    for (const char* c : {"'111', '22', 'SP', DATE '2021-01-01', DATE '2010-05-05'",
                          "'111', '22', 'SP', DATE '2022-01-01', DATE '2010-05-05'",
                          "'333', '44', 'SP', DATE '2023-01-01', DATE '2020-02-02'"})
      Sql(std::string("INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, NUMEROCTPS, SERIECTPS, SIGLAESTADOCTPS, "
                      "DATAINICIAL, EXPEDCTPS) VALUES (1, 2, ") +
          c + ")");
    // Three values are translated on loading: JAEXPOSTO '1' becomes "Sim", AGENTENOCIVO '15'
    // becomes the sentence about special retirement after 15 years, and the 20 percent also
    // appears in the employee dataset. Contracts without such a row show PercInsalub as null there
    // and are still listed, so this history is optional for the head.
    Sql("INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, AGENTENOCIVO, PERCINSALUB, "
        "JAEXPOSTO) VALUES (1, 2, DATE '2021-01-01', '15', 20, '1')");
    Sql("INSERT INTO LOCALCONTABIL (CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB) VALUES (1, 5, 'Loja')");
    // The option date lies between admission and the transfer of 2021-06-01, the case in which a
    // sheet per location could list it twice. The test runs with one sheet per employee and
    // expects one row, tied to the location of 2020-01-01.
    Sql("INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, LOCALCTBRATEIO) "
        "VALUES (1, 1, DATE '2020-06-01', 5, 1)");
    // One row per contract: although contract 1 has several locations, the load expects a single
    // line, at establishment 1. The '0' in FUMANTE must come through as "0" and not as null.
    Sql("INSERT INTO FUNCCOMPL (CODIGOEMPRESA, CODIGOFUNCCONTR, CONJUGETRABALHA, GRUPOSANGUINEO, FUMANTE) VALUES "
        "(1, 1, '1', 'O', '0')");
    // Placeholder values are expected to come out as null: inscription type 0, the number '999'
    // that goes with it, and a registration made of one blank. The 2 in MESESDESCONS is kept and
    // shown as MesDesconsiderar.
    Sql("INSERT INTO FUNCCONTRANT (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SEQ, NOMEEMP, TIPOINSCR, "
        "INSCRFEDERAL, MATRICULA, MESESDESCONS) VALUES (1, 1, DATE '2015-01-01', DATE '2019-12-31', 1, 'Anterior', "
        "0, '999', ' ', 2)");
    // The header of a digital work-card note. It has no text of its own; the detail row below
    // belongs to it through company, contract and start date, so the two dates must stay equal.
    Sql("INSERT INTO FUNCANOTACAOCTPSDIGITAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL) VALUES "
        "(1, 1, DATE '2020-01-01')");
    // SEQ numbers the notes under one header. The loader is expected to return one line that joins
    // the header's date with this number and text.
    Sql("INSERT INTO FUNCANOTACAOCTPSDIGITALDET (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, OBSERVACAO) "
        "VALUES (1, 1, DATE '2020-01-01', 1, 'Contrato de experiência')");
    // Not a real picture: the text starts with the GIF signature, which is enough because
    // PegarFormatoFoto judges by the first bytes. The other people have no photo, yet their
    // contracts still give photo rows: 4 for contract 1 plus 5 for the rest make the 9 that one
    // test counts.
    Sql("UPDATE FUNCPESSOA SET FOTOFUNC = 'GIF89a-foto' WHERE CODIGOFUNCPESSOA = 1");
  }

  // Null when the test was skipped. Declared before ficha_, so it is destroyed after it: members
  // go in reverse order, and the sheet never outlives its database.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Owned by the fixture; Ficha hands out plain references to it, valid until its next call or
  // TearDown.
  std::unique_ptr<TnFichaRegistroTeste> ficha_;
};

// Marked inline because it is defined in a header outside the class body; without that, including
// the header in two source files of one program would define it twice and break the link.
inline std::string CasosFichaRegistroBase::Data(pl::TDateTime d) {
  // Start values for the output arguments of DecodeDate, which takes them by reference; the day is
  // called dd because d is the date itself.
  int y = 0, m = 0, dd = 0;
  pl::DecodeDate(d, y, m, dd);
  // The text needs 10 characters and the closing zero, 11 in all. snprintf is given the real size,
  // so an unexpectedly long year would be cut short and could not write past the end.
  char b[16];
  // Zero padding gives each part a fixed width, so January 1st of 2020 reads 2020-01-01, in the
  // same form as the dates in the inserts and the expected texts.
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", y, m, dd);
  // The char array is converted to a std::string on return, so the caller gets a copy and no
  // pointer to the local buffer.
  return b;
}

}  // namespace teste

// Every test of the base, for one database.
#define CASOS_FICHA_REGISTRO_BASE(Classe)                                                                        \
  TEST_F(Classe, SemHistoricosSoFuncionariosEFotoCarregam) {                                                   \
    auto& f = Ficha();                                                                                         \
    f.CarregarFuncionarios(true, false);                                                                       \
    f.CarregarFoto();                                                                                          \
    for (auto carregar : {&TnMoxFichaRegistroBase::CarregarSalarios, &TnMoxFichaRegistroBase::CarregarCargos,  \
                          &TnMoxFichaRegistroBase::CarregarEscalas, &TnMoxFichaRegistroBase::CarregarCargaHoraria, \
                          &TnMoxFichaRegistroBase::CarregarLocais, &TnMoxFichaRegistroBase::CarregarAdicionais,  \
                          &TnMoxFichaRegistroBase::CarregarProfessor, &TnMoxFichaRegistroBase::CarregarAnuidade, \
                          &TnMoxFichaRegistroBase::CarregarHistAnuidade,                                        \
                          &TnMoxFichaRegistroBase::CarregarLocalContabil, &TnMoxFichaRegistroBase::CarregarCTPS, \
                          &TnMoxFichaRegistroBase::CarregarComplementar,                                        \
                          &TnMoxFichaRegistroBase::CarregarContratosAnteriores,                                 \
                          &TnMoxFichaRegistroBase::CarregarAnotacoesCTPSDigital,                                \
                          &TnMoxFichaRegistroBase::CarregarAfastamentos, &TnMoxFichaRegistroBase::CarregarFerias, \
                          &TnMoxFichaRegistroBase::CarregarDependentes, &TnMoxFichaRegistroBase::CarregarRescisao, \
                          &TnMoxFichaRegistroBase::CarregarSindicatos})                                         \
      (f.*carregar)();                                                                                         \
    EXPECT_EQ(f.cdsFuncionarios.RecordCount(), 4);                                                             \
    /* Contract 1 has four location rows: four photo rows. */                                                  \
    EXPECT_EQ(f.cdsFuncPessoaFoto.RecordCount(), 9);                                                           \
    for (pl::TnClientDataSet* ds : {&f.cdsFuncSalario, &f.cdsFuncCargos, &f.cdsFuncEscalas,                    \
                                    &f.cdsFuncCargaHoraria, &f.cdsFuncLocais, &f.cdsFuncAdicional,             \
                                    &f.cdsFuncProfessor, &f.cdsFuncAnuidade, &f.cdsFuncHistAnuidade,           \
                                    &f.cdsFuncLocalCtb, &f.cdsFuncCTPS, &f.cdsFuncFerias})                     \
      EXPECT_TRUE(!ds->Active() || ds->IsEmpty()) << ds->Name();                                               \
    EXPECT_FALSE(f.cdsFuncContrAnt.Active());                                                                  \
    /* A history of a later page, asked for, loads (none in this register). */                               \
    f.Historicos.Incluir(hiAfastamentos);                                                                      \
    f.CarregarAfastamentos();                                                                                  \
    EXPECT_TRUE(f.cdsFuncAfastamento.IsEmpty());                                                               \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, CabecaUmaLinhaPorContratoNoPrimeiroLocal) {                                                   \
    auto& f = Ficha();                                                                                         \
    EXPECT_EQ(f.MontarSQL("A %0:s B"), "A  B");                                                                \
    f.CarregarFuncionarios(true, false);                                                                       \
    /* 3 (no job), 4 (job and union later) and 5 (no municipality) have no head; */                            \
    /* 2 has two salary rows on its date. */                                                                   \
    f.cdsFuncionarios.SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;VALORSAL");                            \
    EXPECT_EQ(Linhas(f.cdsFuncionarios, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOESTAB", "DataTransf",      \
                                         "VALORSAL", "DESCRCARGO", "DESCRESCALA", "NOMESIND", "FICHAREG"}),    \
              "1:1:1:2020-01-01:1000:Auxiliar:Comercial:Sindicato Comerciários:15;"                           \
              "1:2:1:2021-01-01:1200:Auxiliar:Comercial:Sindicato Comerciários:15;"                           \
              "1:2:1:2021-01-01:1300:Auxiliar:Comercial:Sindicato Comerciários:15;"                           \
              "2:6:2:2021-01-01:900:Auxiliar:Comercial:Sindicato Comerciários:15;");                          \
    /* Person, establishment and the rest, field by field. */                                                  \
    EXPECT_EQ(Linhas(f.cdsFuncionarios,                                                                        \
                     {"NOMEFUNC", "DATANASC", "NUMEROENDER", "ENDERFUNC", "MUNFUNCMUNIC", "SiglaEstadoFunc",   \
                      "NOMEEMPRESA", "NOMEESTAB", "NOMEMUNICESTAB", "MUNESTMUNIC", "LOGRADESTAB", "CBO",       \
                      "NomeBancoFGTS", "TipoContr", "PercInsalub", "NOMEPAI", "NUMEROCTPS", "ExpedCTPS"}),     \
              "Pessoa 1:1990-05-01:45:Rua B:São Paulo:SP:Empresa 1:Estab 1, 1:SP:São Paulo:Rua:411005:Caixa:E:~:~:~:~;" \
              "Pessoa 2:1990-05-02:~:Rua B:São Paulo:SP:Empresa 1:Estab 1, 1:SP:São Paulo:Rua:411005:Caixa:E:20:~:333:" \
              "02/02/2020;"                                                                                    \
              "Pessoa 2:1990-05-02:~:Rua B:São Paulo:SP:Empresa 1:Estab 1, 1:SP:São Paulo:Rua:411005:Caixa:E:20:~:333:" \
              "02/02/2020;"                                                                                    \
              "Pessoa 6:1990-05-06:45:Rua B:São Paulo:SP:Empresa 2:Estab 2, 2:SP:São Paulo:Rua:411005:Caixa:E:~:~:~:~;"); \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, TodosLocaisUmaLinhaPorLocalTipo1) {                                                           \
    auto& f = Ficha();                                                                                         \
    f.CodigoFuncContr = "1";                                                                                   \
    f.CarregarFuncionarios(true, true);                                                                        \
    f.cdsFuncionarios.SetIndexFieldNames("DataTransf");                                                        \
    EXPECT_EQ(Linhas(f.cdsFuncionarios, {"CODIGOFUNCCONTR", "CODIGOESTAB", "DataTransf", "VALORSAL", "DESCRCARGO",   \
                                         "MUNESTMUNIC"}),                                                      \
              "1:1:2020-01-01:1000:Auxiliar:São Paulo;1:2:2021-06-01:1500:Analista:Niterói;"                  \
              "1:1:2022-03-01:2000:Analista:São Paulo;");                                                      \
    /* Without keeping the contract: every contract, the interval kept. */                                     \
    f.CarregarFuncionarios(false, false);                                                                      \
    EXPECT_EQ(f.cdsFuncionarios.RecordCount(), 4);                                                             \
    EXPECT_EQ(f.CodigoFuncContr, "1");                                                                         \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, EmpresaEmDoisGruposNaoDuplicaLinhas) {                                                        \
    auto& f = Ficha();                                                                                         \
    f.CodigoGrupoProc = "10;20";                                                                               \
    f.Historicos = {hiSalario, hiLocaisFiliais};                                                               \
    f.CarregarFuncionarios(true, false);                                                                       \
    f.CarregarFoto();                                                                                          \
    f.CarregarSalarios();                                                                                      \
    f.CarregarLocais();                                                                                        \
    f.cdsFuncionarios.SetIndexFieldNames("CODIGOFUNCCONTR;VALORSAL");                                          \
    EXPECT_EQ(Linhas(f.cdsFuncionarios, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "VALORSAL"}),                     \
              "1:1:1000;1:2:1200;1:2:1300;");                                                                  \
    EXPECT_EQ(f.cdsFuncPessoaFoto.RecordCount(), 7);                                                           \
    EXPECT_EQ(f.cdsFuncLocais.RecordCount(), 7);                                                               \
    EXPECT_EQ(f.cdsFuncSalario.RecordCount(), 8);                                                              \
    /* A group that holds no company selects nothing. */                                                       \
    f.CodigoGrupoProc = "30";                                                                                  \
    f.CarregarFuncionarios(true, false);                                                                       \
    EXPECT_TRUE(f.cdsFuncionarios.IsEmpty());                                                                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, SistemaAnuidadeSemConfiguracaoE3) {                                                           \
    auto& f = Ficha();                                                                                         \
    f.CodigoEmpresa = "1";                                                                                     \
    EXPECT_EQ(f.PegarSistemaAnuidade(), 3);                                                                    \
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, SISTEMAANUIDADE) VALUES (1, NULL)");                        \
    EXPECT_EQ(f.PegarSistemaAnuidade(), 3);                                                                    \
    Sql("UPDATE CFGEMPRESAMOX SET SISTEMAANUIDADE = 1 WHERE CODIGOEMPRESA = 1");                               \
    EXPECT_EQ(f.PegarSistemaAnuidade(), 1);                                                                    \
    f.CodigoEmpresa = "1..2";                                                                                  \
    EXPECT_EQ(f.PegarSistemaAnuidade(), 3);                                                                    \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, CampoObrigatorioVazioNomeiaContratoENaoDeixaLinhas) {                                         \
    auto& f = Ficha();                                                                                         \
    Sql("UPDATE FUNCCONTRATO SET OPTANTEFGTS = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");          \
    try {                                                                                                      \
      f.CarregarFuncionarios(true, false);                                                                     \
      ADD_FAILURE() << "sem erro";                                                                             \
    } catch (const std::exception& e) {                                                                        \
      EXPECT_STREQ(e.what(), "Empresa 1 - Funcionário 2: campo Optante FGTS não preenchido no cadastro");      \
    }                                                                                                          \
    EXPECT_TRUE(f.cdsFuncionarios.IsEmpty());                                                                  \
    /* The other contracts load once the interval leaves it out. */                                            \
    f.CodigoFuncContr = "1;6";                                                                                 \
    f.CarregarFuncionarios(true, false);                                                                       \
    EXPECT_EQ(f.cdsFuncionarios.RecordCount(), 2);                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, LocaisLivroFolhaEAnteriores) {                                                                \
    auto& f = Ficha();                                                                                         \
    f.Historicos = {hiLocaisFiliais};                                                                          \
    f.CodigoFuncContr = "1";                                                                                   \
    f.CarregarLocais();                                                                                        \
    EXPECT_EQ(Linhas(f.cdsFuncLocais, {"DataTransf", "CodigoEstab", "LivroReg", "LivroRegistro", "FolhaLivroReg", \
                                       "NomeEstab", "DescrOrgan", "DataAdm"}),                                 \
              "2020-01-01:1:n. 15:1:1:Estab 1, 1:Administração:2020-01-01;"                                    \
              "2021-05-31:1:n. 9:2:5:Estab 1, 1:Administração:2020-01-01;"                                     \
              "2021-06-01:2:L. n. 3 e FL. n. 12:3:12:Estab 1, 2:Administração:2020-01-01;"                     \
              "2022-03-01:1:L. n. 4 e FL. n. 7:4:7:Estab 1, 1:Administração:2020-01-01;");                     \
    EXPECT_EQ(Linhas(f.cdsFuncLocaisAnterior, {"DataTransf", "CodigoEstabAnt", "LivroRegAnt", "FichaRegAnt",   \
                                               "NomeEstabAnt", "OBS_Ant"}),                                    \
              "2022-03-01:1:2:9:Estab 1, 1:livro n° 2, ficha registro n° 9 e folha livro registro n° 5;"       \
              "2021-06-01:1:2:9:Estab 1, 1:livro n° 2, ficha registro n° 9 e folha livro registro n° 5;");     \
    /* A null book makes the text null. */                                                                     \
    Sql("UPDATE FUNCLOCAL SET LIVROREG = NULL WHERE CODIGOFUNCCONTR = 1 AND DATATRANSF = DATE '2022-03-01'");   \
    f.CarregarLocais();                                                                                        \
    f.cdsFuncLocais.Last();                                                                                    \
    EXPECT_TRUE(f.cdsFuncLocais.FieldByName("LivroReg")->IsNull());                                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, CarteirasContratosAnterioresComplementaresEAnotacoes) {                                       \
    auto& f = Ficha();                                                                                         \
    f.Historicos = {hiFuncCTPS, hiContratoAnt, hiComplementar, hiCTPSDigital};                                 \
    f.CodigoEmpresa = "1";                                                                                     \
    f.CarregarCTPS();                                                                                          \
    EXPECT_EQ(Linhas(f.cdsFuncCTPS, {"CodigoFuncContr", "NumeroCTPS", "SerieCTPS", "DataInicial", "ExpedCTPS"}), \
              "2:111:22:2022-01-01:2010-05-05;2:333:44:2023-01-01:2020-02-02;");                               \
    f.CarregarContratosAnteriores();                                                                           \
    EXPECT_EQ(Linhas(f.cdsFuncContrAnt, {"CodigoFuncContr", "CodigoEstab", "NomeEmp", "TipoInscr", "InscrFederal", \
                                         "Matricula", "MesDesconsiderar", "DataFinal"}),                       \
              "1:1:Anterior:~:~:~:2:2019-12-31;");                                                             \
    EXPECT_FALSE(f.cdsFuncContrAnt.FieldByName("CodigoFuncContr")->Visible);                                   \
    f.CarregarComplementar();                                                                                  \
    EXPECT_EQ(Linhas(f.cdsFuncComplementar, {"CodigoFuncContr", "CodigoEstab", "ConjugeTrabalha", "GrupoSanguineo", \
                                             "Fumante"}),                                                      \
              "1:1:1:O:0;");                                                                                   \
    f.CarregarAnotacoesCTPSDigital();                                                                          \
    EXPECT_EQ(Linhas(f.cdsAnotacoesCTPSDigital, {"CODIGOFUNCCONTR", "DATAINICIAL", "SEQ", "OBSERVACAO"}),      \
              "1:2020-01-01:1:Contrato de experiência;");                                                      \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, SalariosPorHistoricoEPorLocal) {                                                              \
    {                                                                                                          \
      auto& f = Ficha(false);                                                                                  \
      f.Historicos = {hiSalario};                                                                              \
      f.CarregarSalarios();                                                                                    \
      f.cdsFuncSalario.SetRange({1, 1}, {1, 2});                                                               \
      EXPECT_EQ(Linhas(f.cdsFuncSalario, {"CodigoFuncContr", "DataInicial", "SEQ", "CodigoEstab", "DataTransf", \
                                          "ValorSal", "Perc", "DescrMotivo", "CODIGOSINDDISSIDIOEMP"}),        \
                "1:2020-01-01:1:1:2020-01-01:1000:5:Admissão:~;1:2021-01-01:1:1:2020-01-01:1200:5:Admissão:~;" \
                "1:2021-06-01:1:2:2021-06-01:1500:5:Admissão:~;1:2022-03-01:1:1:2022-03-01:2000:5:Admissão:~;" \
                "2:2021-01-01:1:1:2021-01-01:1200:5:Admissão:~;2:2021-01-01:2:1:2021-01-01:1300:5:Admissão:~;"); \
    }                                                                                                          \
    auto& f = Ficha(true);                                                                                     \
    f.Historicos = {hiSalario};                                                                                \
    f.CodigoFuncContr = "1";                                                                                   \
    f.CarregarSalarios();                                                                                      \
    /* Between two transfers: in force and next; on a transfer date: that one. */                              \
    EXPECT_EQ(Linhas(f.cdsFuncSalario, {"DataInicial", "CodigoEstab", "DataTransf"}),                          \
              "2020-01-01:1:2020-01-01;2021-01-01:1:2020-01-01;2021-01-01:2:2021-06-01;"                       \
              "2021-06-01:2:2021-06-01;2022-03-01:1:2022-03-01;");                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, CargosEscalasEHorariosPorDia) {                                                               \
    auto& f = Ficha();                                                                                         \
    f.Historicos = {hiCargos, hiEscalas};                                                                      \
    f.CodigoFuncContr = "1";                                                                                   \
    f.CarregarCargos();                                                                                        \
    EXPECT_EQ(Linhas(f.cdsFuncCargos, {"DataInicial", "CodigoEstab", "DataTransf", "DescrCargo", "CBO",        \
                                       "DescrMotivo", "DescrFuncao"}),                                         \
              "2020-01-01:1:2020-01-01:Auxiliar:411005:Admissão:Atendimento;"                                  \
              "2021-03-01:1:2020-01-01:Analista:252105:Promoção:Atendimento;");                                \
    EXPECT_FALSE(f.cdsFuncCargos.FieldByName("DescrFuncao")->Visible);                                         \
    f.CarregarEscalas();                                                                                       \
    EXPECT_EQ(Linhas(f.cdsFuncEscalas, {"DataInicial", "DescrEscala", "CargaHorMensal", "CargaHorDiaria"}),    \
              "2020-01-01:Comercial:44:00:08:00;");                                                            \
    /* Contract 2 has one location: one row per weekday date and period. */                                  \
    f.CodigoFuncContr = "2";                                                                                   \
    f.CarregarCargaHoraria();                                                                                  \
    EXPECT_EQ(Linhas(f.cdsFuncCargaHoraria, {"Dia", "DiaOrdem", "SEQ", "Entrada", "Saida", "Horas", "CodigoHorStr", \
                                             "DescrHorario"}),                                                 \
              "Segunda-Feira:1:1:08:00:12:00:04:00:1:Normal;Segunda-Feira:1:2:13:00:17:30:04:30:1:Normal;"     \
              "Domingo:7:~:Folga:~:~:2:Descanso;");                                                            \
    /* Hours in hundredths. */                                                                                 \
    f.FHoraCent = "1";                                                                                         \
    f.CarregarEscalas();                                                                                       \
    EXPECT_EQ(Linhas(f.cdsFuncEscalas, {"CargaHorMensal", "CargaHorDiaria"}), "44,00:8,00;");                  \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, HorariosPorDiaUmaVezPorLinhaComDoisLocais) {                                                  \
    /* Contract 1's schedule joins two locations (2020-01-01 at 1, 2021-06-01 at 2). The cycle gets a          \
       second Monday with the same time (2024-01-08) and a third with another entry (2024-01-15, 09:00). */    \
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (3, 'Reduzido', 1)");           \
    Sql("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA, NUMEROHORAS) VALUES "         \
        "(3, 1, '09:00:00', '13:00:00', 240)");                                                                \
    Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2024-01-08', 1)");     \
    Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2024-01-15', 3)");     \
    struct Caso {                                                                                              \
      bool porLocal;                                                                                           \
      const char* linhas;                                                                                      \
    };                                                                                                         \
    const Caso casos[] = {                                                                                     \
        /* One sheet per employee: each line once, from the first location. */                                 \
        {false,                                                                                                \
         "Segunda-Feira:1:08:00:12:00:1:1:2020-01-01;Segunda-Feira:1:09:00:13:00:3:1:2020-01-01;"              \
         "Segunda-Feira:2:13:00:17:30:1:1:2020-01-01;Domingo:~:Folga:~:2:1:2020-01-01;"},                      \
        /* One sheet per location: each line once per location. */                                             \
        {true,                                                                                                 \
         "Segunda-Feira:1:08:00:12:00:1:1:2020-01-01;Segunda-Feira:1:08:00:12:00:1:2:2021-06-01;"              \
         "Segunda-Feira:1:09:00:13:00:3:1:2020-01-01;Segunda-Feira:1:09:00:13:00:3:2:2021-06-01;"              \
         "Segunda-Feira:2:13:00:17:30:1:1:2020-01-01;Segunda-Feira:2:13:00:17:30:1:2:2021-06-01;"              \
         "Domingo:~:Folga:~:2:1:2020-01-01;Domingo:~:Folga:~:2:2:2021-06-01;"},                                \
    };                                                                                                         \
    for (const Caso& c : casos) {                                                                              \
      auto& f = Ficha(c.porLocal);                                                                             \
      f.Historicos = {hiEscalas};                                                                              \
      f.CodigoFuncContr = "1";                                                                                 \
      f.CarregarCargaHoraria();                                                                                \
      EXPECT_EQ(Linhas(f.cdsFuncCargaHoraria, {"Dia", "SEQ", "Entrada", "Saida", "CodigoHorStr", "CodigoEstab", \
                                               "DataTransf"}),                                                 \
                c.linhas)                                                                                      \
          << "por local " << c.porLocal;                                                                       \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, ProfessorAnuidadesAdicionaisELocalContabil) {                                                 \
    auto& f = Ficha();                                                                                         \
    f.Historicos = {hiProfessor, hiAnuidade, hiAdicionais, hiLocalContabil};                                   \
    f.CodigoEmpresa = "1";                                                                                     \
    f.CarregarProfessor();                                                                                     \
    EXPECT_EQ(Linhas(f.cdsFuncProfessor, {"CodigoFuncContr", "CodigoProfTipoAula", "DescrProfTipoAula",        \
                                          "DataInicial", "QtdeHoraDiurna", "QtdeHoraNoturna", "IndiceSemanalDsr", \
                                          "ValorAula", "DescrMotivo"}),                                        \
              "2:1:Teórica:2021-01-01:01:30:00:00:5,25:35,5:Admissão;");                                       \
    f.CarregarAnuidade();                                                                                      \
    EXPECT_EQ(Linhas(f.cdsFuncAnuidade, {"CodigoFuncContr", "InicioAnuidade", "CodigoEstab", "TipoAnuidade",   \
                                         "PercAnuidade", "NumeroAnos"}),                                       \
              "2:2021-01-01:1:1:5:3;");                                                                        \
    f.CarregarHistAnuidade();                                                                                  \
    EXPECT_EQ(Linhas(f.cdsFuncHistAnuidade, {"CodigoFuncContr", "DataInicio", "DescrAnuidade", "DescrTempoServico", \
                                             "Anuidade", "Situacao", "PercGarantido"}),                        \
              "2:2021-01-01:Triênio:Tempo de casa:3:1:2,5;");                                                  \
    f.CarregarAdicionais();                                                                                    \
    EXPECT_EQ(Linhas(f.cdsFuncAdicional, {"CodigoFuncContr", "DataInicial", "PercInsalub", "JaExposto",        \
                                          "AgenteNocivo"}),                                                    \
              "2:2021-01-01:20:Sim:Aposentadoria especial aos 15 anos de serviço;");                           \
    f.CarregarLocalContabil();                                                                                 \
    /* Between admission and the first transfer: in force and next, one row here. */                           \
    EXPECT_EQ(Linhas(f.cdsFuncLocalCtb, {"CodigoFuncContr", "DataOpcao", "DataTransf", "DescrLocalCtb",        \
                                         "LocalCtbRateio"}),                                                   \
              "1:2020-06-01:2020-01-01:Loja:1;");                                                              \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, SindicatoEOrganogramaFiltramPeloLocal) {                                                      \
    Sql("INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (2, 'Sindicato Metalúrgicos')");                  \
    Sql("UPDATE FUNCSINDICATO SET CODIGOSIND = 2 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 6");            \
    auto& f = Ficha();                                                                                         \
    f.Historicos = {hiSalario};                                                                                \
    f.CodigoSind = "2";                                                                                        \
    f.CarregarFuncionarios(true, false);                                                                       \
    EXPECT_EQ(Linhas(f.cdsFuncionarios, {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "NOMESIND"}),                     \
              "2:6:Sindicato Metalúrgicos;");                                                                  \
    f.CarregarSalarios();                                                                                      \
    EXPECT_EQ(Linhas(f.cdsFuncSalario, {"CodigoEmpresa", "CodigoFuncContr", "ValorSal"}), "2:6:900;");         \
    f.CodigoSind.clear();                                                                                      \
    f.ClassifOrgan = "02";                                                                                     \
    f.CarregarFuncionarios(true, false);                                                                       \
    EXPECT_TRUE(f.cdsFuncionarios.IsEmpty());                                                                  \
    f.ClassifOrgan = "01";                                                                                     \
    f.CarregarFuncionarios(true, false);                                                                       \
    EXPECT_EQ(f.cdsFuncionarios.RecordCount(), 4);                                                             \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, CargoEntreTransferenciasPorLocalDuasLinhas) {                                                 \
    auto& f = Ficha(true);                                                                                     \
    f.Historicos = {hiCargos};                                                                                 \
    f.CodigoFuncContr = "1";                                                                                   \
    f.CarregarCargos();                                                                                        \
    EXPECT_EQ(Linhas(f.cdsFuncCargos, {"DataInicial", "CodigoEstab", "DataTransf", "DescrCargo"}),             \
              "2020-01-01:1:2020-01-01:Auxiliar;2020-01-01:2:2021-06-01:Auxiliar;"                             \
              "2021-03-01:1:2020-01-01:Analista;2021-03-01:2:2021-06-01:Analista;");                           \
    /* The company shows the function when its configuration says so. */                                      \
    Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, UTILFUNCAO) VALUES (1, 1)");                                \
    f.CodigoEmpresa = "1";                                                                                     \
    f.CarregarCargos();                                                                                        \
    EXPECT_TRUE(f.cdsFuncCargos.FieldByName("DescrFuncao")->Visible);                                          \
  }                                                                                                            \
  TEST_F(Classe, CopiaDeConsultaPropriaRecusaCabecaIncompleta) {                                              \
    auto& f = Ficha(true);                                                                                     \
    f.CodigoFuncContr = "1";                                                                                   \
    try {                                                                                                      \
      f.CopiarDe("SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCLOCAL FL ON "      \
                 "FL.CODIGOEMPRESA = FC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR %0:s");      \
      ADD_FAILURE() << "sem erro";                                                                             \
    } catch (const std::exception& e) {                                                                        \
      EXPECT_STREQ(e.what(), "Empresa 1 - Funcionário 1: campo Estabelecimento não preenchido no cadastro");   \
    }                                                                                                          \
    EXPECT_TRUE(f.cdsFuncionarios.IsEmpty());                                                                  \
    EXPECT_TRUE(f.cdsFuncPessoaFoto.IsEmpty());                                                                \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, FotoPorLocalEFormatoPelosPrimeirosBytes) {                                                    \
    auto& f = Ficha();                                                                                         \
    f.CodigoFuncContr = "1";                                                                                   \
    f.CarregarFoto();                                                                                          \
    EXPECT_EQ(f.cdsFuncPessoaFoto.RecordCount(), 4);                                                           \
    f.cdsFuncPessoaFoto.First();                                                                               \
    const std::string bytes = f.cdsFuncPessoaFoto.FieldByName("FOTOFUNC")->AsString();                         \
    EXPECT_EQ(bytes, "GIF89a-foto");                                                                           \
    EXPECT_EQ(PegarFormatoFoto(bytes), TnFormatoFoto::Gif);                                                    \
    EXPECT_EQ(PegarFormatoFoto(std::string("\xFF\xD8\xFF\xE0", 4)), TnFormatoFoto::Jpeg);                      \
    EXPECT_EQ(PegarFormatoFoto("\x89PNG\r\n\x1A\nxxxx"), TnFormatoFoto::Png);                                  \
    EXPECT_EQ(PegarFormatoFoto("BM0123456789abcdef"), TnFormatoFoto::Bmp);                                     \
    EXPECT_EQ(PegarFormatoFoto("texto qualquer"), TnFormatoFoto::Desconhecido);                                \
    EXPECT_EQ(PegarFormatoFoto(""), TnFormatoFoto::Desconhecido);                                              \
  }
