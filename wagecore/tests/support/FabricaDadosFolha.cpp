/*
 * Fills a test database with the least a payroll calculation needs: companies, contracts, periods,
 * events and work schedules. Each method writes its rows in a transaction and commits at the end,
 * and rows shared between calls, such as contract type 1, a person or an event structure, are
 * inserted only when absent. The factory remembers the companies it created, and Evento links a
 * new event to exactly those. Companies therefore have to be created before events, the order that
 * CenarioPadrao follows.
 */
#include "wagecore/tests/support/FabricaDadosFolha.h"

#include <algorithm>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace teste {
namespace {

using pl::Variant;
using pl::VarArrayOf;

// Zero means "no date" in the test structures and becomes NULL, as for a contract that has not
// ended.
Variant Data(pl::TDateTime d) { return d == 0 ? Variant::Null() : Variant::FromDate(d); }

// The query must take exactly one parameter, which `chave` fills.
bool Existe(const std::string& sql, const Variant& chave) {
  auto ds = pl::ExecutarSQL(sql, chave);
  return !ds->IsEmpty();
}

// Takes the month length from the calendar, so a date in February 2024 gives 29/02/2024.
pl::TDateTime UltimoDiaDoMes(pl::TDateTime d) {
  int a, m, dia;
  pl::DecodeDate(d, a, m, dia);
  return pl::EncodeDate(a, m, pl::DaysInAMonth(a, m));
}

}  // namespace

void TFabricaDadosFolha::Empresa(const TEmpresaTeste& e) {
  pl::TTransacao t;
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, :N)", VarArrayOf({e.Codigo, e.Nome}));
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (:E, :S, :N, 1, :I)",
      VarArrayOf({e.Codigo, e.Estab, e.Nome, e.Cnpj}));
  // Monthly payroll settings of an ordinary company: holidays paid as rest,
  // absences lose the weekly rest, no apportionment, no teacher calculation.
  pl::ExecutarSQLDireto(
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PAGAFERIADO, PERDEDSRFALTAS, PGTOADMMENS, ESCALAMENSALHOR, "
      "SEPDSRMENS, FOLHAHORADIA, UTILVALETRANSP, UTILRATEIO, RATEIOGERENCIAL, UTILCALCPROF, UTILREFEICAO, "
      "PGTODEMMENS, SEPDSRHRMENSFER, SISTEMAANUIDADE, PAGAFASTMENSALISTA, GERARDEBITOFOLHACTR, UTILBENEFICIO, "
      "UTILFAIXAREMUN, CONSIDERAREDUCAO13MEDIA) VALUES (:E, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 1, 0, '0')",
      Variant(e.Codigo));
  pl::ExecutarSQLDireto("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (:E, :S, 1)",
                        VarArrayOf({e.Codigo, e.Estab}));
  // Contract type 1 belongs to no company, so the first company creates it and later ones reuse
  // it.
  if (!Existe("SELECT CODIGOTIPOCONTR FROM TIPOCONTRATO WHERE CODIGOTIPOCONTR = :T", Variant(1)))
    pl::ExecutarSQLDireto(
        "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CATEGORIA, CALCULAINSS, CALCULAIRRF, "
        "CALCULAFGTS, PERCFGTS, CALCULAPIS, CODIGOTABINSS, CALCULAINSSEMP, PROPORCCALCULO13DIA, "
        "PROPORCCALCULOFERIASDIA) VALUES (1, 'Empregado', '1', 1, '1', '1', '1', 8, '0', 1, '1', '0', '0')");
  // The system options are a single row for the whole database, hence the count instead of a key
  // lookup.
  if (pl::ExecutarSQL("SELECT COUNT(*) AS N FROM OPCAOSISTEMA")->FieldByName("N")->AsInteger() == 0)
    pl::ExecutarSQLDireto("INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 0)");
  t.Commit();
  // Registered only after the commit, so a company whose inserts failed gets no events. The search
  // keeps each code in the list once.
  if (std::find(FEmpresas.begin(), FEmpresas.end(), e.Codigo) == FEmpresas.end()) FEmpresas.push_back(e.Codigo);
}

void TFabricaDadosFolha::Contrato(const TContratoTeste& c) {
  // Without a person code, the contract number serves as one. Contract 1 of company 1 and contract
  // 1 of company 2 therefore share person 1 unless Pessoa is set.
  const int pessoa = c.Pessoa != 0 ? c.Pessoa : c.Contrato;
  const pl::TDateTime admissao = c.DataAdm != 0 ? c.DataAdm : pl::EncodeDate(2020, 1, 1);
  std::string cpf = c.Cpf;
  if (cpf.empty()) {
    // Person 7 gets 10000000007. The LL suffix matters because the value does not fit in 32 bits.
    cpf = std::to_string(10000000000LL + pessoa);  // eleven digits, one per person
  }
  pl::TTransacao t;
  // An existing person is left as it is, so the name and CPF of a later contract for that person
  // have no effect.
  if (!Existe("SELECT CODIGOFUNCPESSOA FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = :P", Variant(pessoa)))
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR) "
        "VALUES (:P, :N, :C, :D, 'M', '07')",
        VarArrayOf({pessoa, c.Nome.empty() ? "Funcionário " + std::to_string(c.Contrato) : c.Nome, cpf,
                    Variant::FromDate(pl::EncodeDate(1990, 6, 15))}));
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, "
      "CATEGORIA, CATEGESOCIAL, FORMACALCULO, OPTANTEFGTS, RECEBE13SAL, RECEBEADTO, PERCADTO, PERPGTO) "
      "VALUES (:E, :F, :P, :T, :A, :D, 1, :C, 1, '1', '1', '0', 0, 1)",
      VarArrayOf({c.Empresa, c.Contrato, pessoa, c.TipoContrato, Variant::FromDate(admissao), Data(c.DataDem),
                  c.CategeSocial}));
  // Placement and salary both start on the admission date, so the contract has an establishment
  // and a salary from its first day.
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOTRANSF) "
      "VALUES (:E, :F, :A, :S, '01', 1)",
      VarArrayOf({c.Empresa, c.Contrato, Variant::FromDate(admissao), c.Estab}));
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (:E, :F, :A, 1, :T, :V)",
      VarArrayOf({c.Empresa, c.Contrato, Variant::FromDate(admissao), c.TipoSalario, c.Salario}));
  t.Commit();
}

void TFabricaDadosFolha::Periodo(const TPeriodoTeste& p) {
  // The competence is also stored as the first day of the payroll, so it should be the first of a
  // month; the end is always the last day of that month.
  const pl::TDateTime compet = p.Compet != 0 ? p.Compet : pl::EncodeDate(2024, 1, 1);
  const pl::TDateTime fim = UltimoDiaDoMes(compet);
  // By default, payment falls five days after the month ends: 31/01/2024 + 5 = 05/02/2024.
  const pl::TDateTime pgto = p.DataPgto != 0 ? p.DataPgto : fim + 5;
  pl::TTransacao t;
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (:E, :P, :T, :C, :I, :F, :G, :S, '0')",
      VarArrayOf({p.Empresa, p.Codigo, p.TipoCalc, Variant::FromDate(compet), Variant::FromDate(compet),
                  Variant::FromDate(fim), Variant::FromDate(pgto), p.Seq}));
  t.Commit();
}

void TFabricaDadosFolha::Evento(const TEventoTeste& e) {
  // Checked before the transaction opens, so a refused event writes nothing.
  if (e.Codigo <= 0 || e.Estrutura.empty()) throw pl::Exception("Evento de teste sem código ou estrutura");
  pl::TTransacao t;
  // Several events can share a structure; it keeps the description of the event that created it.
  if (!Existe("SELECT CODIGOESTRUT FROM ESTRUTURA WHERE CODIGOESTRUT = :S", Variant(e.Estrutura)))
    pl::ExecutarSQLDireto("INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES (:S, 2, :D)",
                          VarArrayOf({e.Estrutura, e.Descricao}));
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
      "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO) "
      "VALUES (:C, :D, :N, :S, 0, :P, :R, :T, 0, 0, 0, '1', '1', 1)",
      VarArrayOf({e.Codigo, Variant::FromDate(pl::EncodeDate(2000, 1, 1)), e.Descricao, e.Estrutura, e.Proced,
                  e.ReferEvento, e.TipoEvento}));
  // One row for each calculation type the event takes part in; an empty list links it to none.
  for (int tipo : e.TiposCalc)
    pl::ExecutarSQLDireto("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (:E, :T)",
                          VarArrayOf({e.Codigo, tipo}));
  // Covers only companies already created through this same factory object. A company added later
  // does not receive the event.
  for (int empresa : FEmpresas)
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (:E, :V, :D, 1)",
        VarArrayOf({empresa, e.Codigo, Variant::FromDate(pl::EncodeDate(2000, 1, 1))}));
  t.Commit();
}

void TFabricaDadosFolha::EventosBasicos() {
  // Salary and overtime belong to calculation type 1 only, while the deductions, FGTS and net pay
  // also take part in types 50 and 60.
  const std::vector<TEventoTeste> eventos = {
      {1, "01.01.01.01", "Salário", 1, 1, 1, {1}},
      {2, "01.01.01.04", "Horas Extras 50%", 2, 1, 1, {1}},
      {500, "98.02.01", "INSS", 80, 3, 3, {1, 50, 60}},
      {501, "98.03.01", "IRRF", 81, 3, 3, {1, 50, 60}},
      {502, "98.01.01", "FGTS", 82, 2, 3, {1, 50, 60}},
      {5020, "99.01.01", "Líquido", 99, 2, 2, {1, 50, 60}},
  };
  for (const auto& e : eventos) Evento(e);
}

void TFabricaDadosFolha::CenarioPadrao(pl::TDateTime compet) {
  // Has to precede EventosBasicos, or the events would be linked to no company.
  Empresa();
  TContratoTeste mensalista;
  mensalista.Contrato = 1;
  mensalista.Salario = 3000.00;
  Contrato(mensalista);
  TContratoTeste horista;
  horista.Contrato = 2;
  horista.TipoSalario = 5;
  horista.Salario = 15.50;
  Contrato(horista);
  TPeriodoTeste periodo;
  // A zero competence is passed on as it is, and Periodo turns it into January 2024.
  periodo.Compet = compet;
  Periodo(periodo);
  EventosBasicos();
}

// Creates working times 1 to 4 and a schedule of the same number for each. Unlike Empresa, it does
// not look for existing rows, so a second call would insert the same codes again.
void TFabricaDadosFolha::HorariosEEscalas() {
  pl::TTransacao t;
  const Variant inicio = Variant::FromDate(pl::EncodeDate(2023, 1, 2));
  for (int h : {1, 2, 3, 4}) {
    pl::ExecutarSQLDireto("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (:H, 1)", Variant(h));
    // Working time 4 gets no hours, which gives tests a schedule whose day has no detail rows.
    if (h != 4)
      pl::ExecutarSQLDireto(
          "INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (:H, 1, '08:00:00', "
          "'12:00:00')",
          Variant(h));
    pl::ExecutarSQLDireto("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL) VALUES (:E, 13200)", Variant(h));
    pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO, TURNO) VALUES (:E, :D, :H, 2)",
                          VarArrayOf({h, inicio, h}));
  }
  // Only working time 1 has an afternoon: 4 + 4 = 8 hours, against 4 hours for 2 and 3.
  pl::ExecutarSQLDireto(
      "INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) VALUES (1, 2, '13:00:00', '17:00:00')");
  // Schedule 1 becomes a two-day cycle, working time 1 on 02/01/2023 and 2 on 03/01/2023, while
  // the other schedules have one day each.
  pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO, TURNO) VALUES (1, :D, 2, 2)",
                        Variant::FromDate(pl::EncodeDate(2023, 1, 3)));
  t.Commit();
}

}  // namespace teste
