/*
 * Loads the active company's staged leaves into a grid, where the clerk completes them, and stores
 * a row as a payroll leave or as a vacation receipt. CarregarLinhas ties the staged rows to
 * contracts and payroll situations and gives each a status. PodeGravarLinha demands the end date
 * that GravarLinha relies on; GravarLinha then writes the payroll row, records the eSocial
 * transaction, marks the staged row and last removes the queue rows it added. AntesGravarTodas has
 * to come before a save run, because it resets the sequence maps that GravarLinha and
 * GravarAfastamento share while the run lasts.
 */
#include "staffdesk/esocialimport/workspace/nMoxDPPersistenciaAfastamentoImpXML.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLAdiavel.h"
#include "platform/db/SQLDataSet.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/workspace/nMoxDatasetESocialTransacao.h"

namespace staffdesk {

namespace {

using Valores = std::vector<pl::Variant>;

// A failure told by its own notice, without the generic prefix.
class EFalhaLinhaAfastamento : public pl::Exception {
 public:
  using pl::Exception::Exception;
};

// The common part of both roads to the contract.
std::string SelectAfastamentos(const std::string& juncaoContrato, const std::string& condicao) {
  // The relation table is an inner join, so a leave whose motive has no relation row is not
  // listed, while SITUACAO is a left join, so a relation without a situation still comes through
  // with a null CODIGOSIT. COALESCE lets a leave without motive meet a relation without motive,
  // since null never equals null in SQL. NULLIF turns a blank motive into null before the cast to
  // INTEGER, which would fail on empty text. STATUS comes from STATUSFERIAS for a vacation and
  // from STATUSAFASTAMENTO otherwise; the test must stay equal to EhFerias, which picks the column
  // that is updated after saving.
  return "SELECT AF.CODIGOEMPRESA, AF.IDEVENTO, E.NOMEESTAB, FC.CODIGOFUNCCONTR, FP.CPFFUNC, FP.NOMEFUNC, "
         "AF.DTINIAFAST, AF.CODMOTAFAST, AF.INFOMESMOMTV, AF.TPACIDTRANSITO, AF.PERAQUISDTINICIO, AF.PERAQUISDTFIM, "
         "AF.DTTERMAFAST, AF.DIASLICMEDICA, ST.CODIGOSIT AS CODSITUACAOTOVARIS, ST.DESCRSIT, ST.AFASTAMENTOESOCIAL, "
         "ST.TIPOSIT, AF.NRRECIBO, AF.ESOCIALVERSAO, CAST(SUBSTRING(MA.DESCRICAOMOTIVOAFASTAMENTO FROM 1 FOR 30) AS "
         "VARCHAR(30)) AS DESCRICAOMOTIVOAFASTAMENTO, CASE WHEN ST.CODIGOSIT = 2 OR ST.AFASTAMENTOESOCIAL = '15' THEN "
         "AF.STATUSFERIAS ELSE AF.STATUSAFASTAMENTO END AS STATUS FROM IMPXMLAFASTAMENTORELAC AF JOIN ESTAB E ON "
         "E.CODIGOEMPRESA = AF.CODIGOEMPRESA AND E.CODIGOESTAB = 1 JOIN IMPXMLSITUACAORELAC SR ON SR.CODIGOEMPRESA = "
         "AF.CODIGOEMPRESA AND COALESCE(AF.CODMOTAFAST, '') = COALESCE(SR.CODMOTAFAST, '') LEFT JOIN SITUACAO ST ON "
         "ST.CODIGOSIT = SR.CODSITUACAO LEFT JOIN ESOCIALMOTIVOAFASTAMENTO MA ON MA.CODIGOMOTIVOAFASTAMENTO = "
         "CAST(NULLIF(TRIM(AF.CODMOTAFAST), '') AS INTEGER) " +
         juncaoContrato + " WHERE " + condicao;
}

}  // namespace

void TnMoxDPPersistenciaAfastamentoImpXML::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                                            const pl::TnNotifyEvent& e) {
  NovaAcao(c, l, e, "Persistência Afastamento");
}

void TnMoxDPPersistenciaAfastamentoImpXML::DefinirCampos() {
  // CarregarLinhas copies query columns into these fields by name, so a column added to its list
  // needs a field here as well. QTDDIASAFAST has no column in the query: CalcularDias works it out
  // from the two dates.
  AdicionarCampos({{"SELECIONADO", pl::ftSmallint, 0},      {"CODIGOEMPRESA", pl::ftSmallint, 0},
                   {"NOMEESTAB", pl::ftString, 100},         {"CODIGOFUNCCONTR", pl::ftInteger, 0},
                   {"NOMEFUNC", pl::ftString, 70},           {"DTINIAFAST", pl::ftDate, 0},
                   {"DTTERMAFAST", pl::ftDate, 0},           {"QTDDIASAFAST", pl::ftInteger, 0},
                   {"CODMOTAFAST", pl::ftString, 20},        {"DESCRICAOMOTIVOAFASTAMENTO", pl::ftString, 30},
                   {"CODSITUACAOTOVARIS", pl::ftSmallint, 0}, {"DESCRSIT", pl::ftString, 30},
                   {"INFOMESMOMTV", pl::ftString, 20},       {"TPACIDTRANSITO", pl::ftString, 20},
                   {"PERAQUISDTINICIO", pl::ftDate, 0},      {"PERAQUISDTFIM", pl::ftDate, 0},
                   {"DIASLICMEDICA", pl::ftSmallint, 0},     {"STATUS", pl::ftInteger, 0},
                   {"IDEVENTO", pl::ftString, 40},           {"AFASTAMENTOESOCIAL", pl::ftString, 20},
                   {"TIPOSIT", pl::ftString, 20},            {"ESOCIALVERSAO", pl::ftSmallint, 0},
                   {"NRRECIBO", pl::ftString, 60},           {"SELECAO", pl::ftBoolean, 0}});
}

void TnMoxDPPersistenciaAfastamentoImpXML::AjustarGrade(pl::TnGradeTela& g, pl::TnFrmVisual& form) {
  g.Caption = "Persistir Afastamento";
  // DTTERMAFAST, PERAQUISDTINICIO and DIASLICMEDICA are left out of this list because they are the
  // values the clerk completes. QTDDIASAFAST is in it because it is derived, and a typed value
  // would be lost at the next date change.
  g.SetColunasReadOnly("IDEVENTO;CODIGOEMPRESA;NOMEESTAB;CODIGOFUNCCONTR;NOMEFUNC;DTINIAFAST;CODMOTAFAST;INFOMESMOMTV;"
                       "TPACIDTRANSITO;STATUS;DESCRICAOMOTIVOAFASTAMENTO;DESCRSIT;QTDDIASAFAST");
  // Hidden columns still carry data the saving needs: IDEVENTO is part of the staged row's key,
  // AFASTAMENTOESOCIAL decides between leave and vacation, NRRECIBO goes into the transaction and
  // PERAQUISDTFIM is written back to the staged row.
  g.SetColunasOcultas("PERAQUISDTFIM;IDEVENTO;AFASTAMENTOESOCIAL;TIPOSIT;ESOCIALVERSAO;NRRECIBO;SELECAO");
  g.SetDicionarioColuna("CODSITUACAOTOVARIS", "CODIGOSIT");
  ColorirStatus(g);
  Rotular({{"SELECIONADO", "Selecionado"},
           {"CODIGOEMPRESA", "Empresa"},
           {"NOMEESTAB", "Razão Social"},
           {"CODIGOFUNCCONTR", "Contrato do Empregado"},
           {"NOMEFUNC", "Funcionário"},
           {"DTINIAFAST", "Data Início Afastamento"},
           {"DTTERMAFAST", "Data Término Afastamento"},
           {"QTDDIASAFAST", "Qtd. Dias Afastamento"},
           {"CODMOTAFAST", "Código Motivo Afastamento"},
           {"DESCRICAOMOTIVOAFASTAMENTO", "Descrição Motivo Afastamento"},
           {"CODSITUACAOTOVARIS", "Cód. Situação Tovaris"},
           {"DESCRSIT", "Descrição Situação"},
           {"INFOMESMOMTV", "Mesmo Motivo"},
           {"TPACIDTRANSITO", "Tipo Acidente de Trânsito"},
           {"PERAQUISDTINICIO", "Início período Aquisitivo"},
           {"PERAQUISDTFIM", "Fim período Aquisitivo"},
           {"DIASLICMEDICA", "Dias Licença Médica"},
           {"IDEVENTO", "ID Evento"}});
  NomearStatus(g, "Afastamento Não Relacionada", "Não Importar - Afastamento Duplicado");
  form.CriarLabel("lblInformacao",
                  "Para afastamentos superiores a 15 dias é necessário informar a quantidade de dias de licença "
                  "médica.\r\nPara importação de registros de férias processados no leiaute 2.5 do eSocial é "
                  "necessário informar as datas do período aquisitivo.\r\nPreencha os dados diretamente na grid abaixo "
                  "e posteriormente finalize a importação do cadastro do afastamento.",
                  "clBlue");
}

// Either date changes the count of days. CalcularDias writes only QTDDIASAFAST, which is not
// tested here, so its own write does not start another recount.
void TnMoxDPPersistenciaAfastamentoImpXML::AoAlterarCampo(pl::TField& campo) {
  if (campo.FieldName() == "DTTERMAFAST" || campo.FieldName() == "DTINIAFAST") CalcularDias();
}

bool TnMoxDPPersistenciaAfastamentoImpXML::ModoWeb() const { return pl::EhCloud(); }

std::string TnMoxDPPersistenciaAfastamentoImpXML::TextoConfirmacao() const {
  return "O registro selecionado possui o mesmo código de afastamento do histórico anterior, deseja prosseguir com a "
         "gravação?";
}

// Brings a null date and a zero or negative one to the same null, so that callers need a single
// IsNull test and an empty date is stored as NULL instead of as day zero of the calendar.
pl::Variant TnMoxDPPersistenciaAfastamentoImpXML::Data(const char* campo) const {
  const pl::TField* f = linhas_.FieldByName(campo);
  return f->IsNull() || f->AsDateTime() <= 0 ? pl::Variant::Null() : pl::Variant::FromDate(f->AsDateTime());
}

// Either sign is enough: a row with situation 2 is a vacation whatever its eSocial code, and so is
// one with code 15 under another situation. GravarLinha chooses the target table and the status
// column by this answer.
bool TnMoxDPPersistenciaAfastamentoImpXML::EhFerias() const {
  return Inteiro("CODSITUACAOTOVARIS") == 2 || pl::Trim(Texto("AFASTAMENTOESOCIAL")) == "15";
}

// Counts both end days and drops the time of day first, so that hours cannot shift the result:
// 01/03 to 10/03 gives 9 + 1 = 10, and a leave that starts and ends on the same day gives 1. With
// either date missing the count is cleared, so no stale number stays in the row.
void TnMoxDPPersistenciaAfastamentoImpXML::CalcularDias() {
  const pl::Variant ini = Data("DTINIAFAST"), fim = Data("DTTERMAFAST");
  pl::TField* d = linhas_.FieldByName("QTDDIASAFAST");
  if (ini.IsNull() || fim.IsNull())
    d->Clear();
  else
    d->SetAsInteger(static_cast<int>(std::floor(fim.AsDateTime()) - std::floor(ini.AsDateTime())) + 1);
}

// Two roads lead to the contract. A leave with MATRICULA is matched on the contract's eSocial
// number; one without it is matched on the first nine CPF digits, and then gives a row for each
// contract that person has in the company. Only the dots are removed before the cut, which is
// enough: 123.456.789-09 becomes 123456789-09 and the dash falls after the ninth digit. The order
// by contract and start date serves the duplicate test below, which compares a row only with the
// last importable one.
void TnMoxDPPersistenciaAfastamentoImpXML::CarregarLinhas() {
  const int empresa = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  const std::string sql =
      "SELECT * FROM (" +
      SelectAfastamentos("JOIN FUNCCONTRATO FC ON FC.MATRICULAESOCIAL = AF.MATRICULA AND FC.CODIGOEMPRESA = "
                         "AF.CODIGOEMPRESA JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA",
                         "AF.MATRICULA IS NOT NULL AND AF.CODIGOEMPRESA = :PCODIGOEMPRESA") +
      " UNION " +
      SelectAfastamentos("JOIN FUNCPESSOA FP ON SUBSTRING(REPLACE(FP.CPFFUNC, '.', '') FROM 1 FOR 9) = "
                         "SUBSTRING(REPLACE(AF.CPFTRAB, '.', '') FROM 1 FOR 9) JOIN FUNCCONTRATO FC ON "
                         "FC.CODIGOFUNCPESSOA = FP.CODIGOFUNCPESSOA AND FC.CODIGOEMPRESA = AF.CODIGOEMPRESA",
                         "AF.MATRICULA IS NULL AND AF.CODIGOEMPRESA = :PCODIGOEMPRESA2") +
      ") X ORDER BY X.CODIGOFUNCCONTR, X.DTINIAFAST DESC, X.STATUS DESC";
  // The company is passed twice because each half of the UNION has a parameter of its own.
  auto ds = pl::ExecutarSQL(sql, pl::Variant(Valores{empresa, empresa}));
  int contratoLembrado = 0;
  std::string eventoLembrado;
  for (; !ds->Eof(); ds->Next()) {
    linhas_.Append();
    for (const char* c : {"CODIGOEMPRESA", "IDEVENTO", "NOMEESTAB", "CODIGOFUNCCONTR", "NOMEFUNC", "DTINIAFAST",
                          "CODMOTAFAST", "INFOMESMOMTV", "TPACIDTRANSITO", "DIASLICMEDICA", "CODSITUACAOTOVARIS",
                          "DESCRSIT", "AFASTAMENTOESOCIAL", "TIPOSIT", "NRRECIBO", "ESOCIALVERSAO",
                          "DESCRICAOMOTIVOAFASTAMENTO"})
      linhas_.FieldByName(c)->SetValue(ds->FieldByName(c)->AsVariant());
    // These dates are copied only when they hold a real day. A null or zero date leaves the field
    // empty, which Data and PodeGravarLinha then see as not filled in.
    for (const char* c : {"PERAQUISDTINICIO", "PERAQUISDTFIM", "DTTERMAFAST"}) {
      const pl::TField* f = ds->FieldByName(c);
      if (!f->IsNull() && f->AsDateTime() > 0) linhas_.FieldByName(c)->SetAsDateTime(f->AsDateTime());
    }
    // Must follow the copying of both dates, as it reads them from the row being built.
    CalcularDias();
    const int contrato = Inteiro("CODIGOFUNCCONTR");
    const std::string evento = Texto("IDEVENTO");
    int status;
    // A row without a payroll situation can't be stored as a leave, so it is marked before the
    // duplicate test and does not change the remembered pair.
    if (Inteiro("CODSITUACAOTOVARIS") <= 0) {
      status = spNaoRelacionado;
    } else if (contrato == contratoLembrado && evento == eventoLembrado) {
      // The same contract and event come back when a motive is related to more than one situation,
      // since the join gives a row for each relation. With event A twice on contract 7, the first
      // row gets spImportar and is remembered, and the second gets spDuplicado.
      status = spDuplicado;
    } else {
      status = spImportar;
      contratoLembrado = contrato;
      eventoLembrado = evento;
    }
    PostarLinha(status, ds->FieldByName("STATUS"));
  }
}

// Substituto: the payroll leave module's storing in import mode
// (TnMoxDMAfastamento checks the row, but stores only through its file
// import) — after its checks the row is written with the fields the screen
// sets, and queued in the leave history as a clerk's change would be.
void TnMoxDPPersistenciaAfastamentoImpXML::GravarAfastamento() {
  // With INFOMESMOMTV equal to "S", situation 3 is stored as 23 and situation 4 as 24; other
  // situations keep their code. The changed code is the one that is checked, stored and queued,
  // while the grid row keeps the one it had.
  int situacao = Inteiro("CODSITUACAOTOVARIS");
  const bool mesmoMotivo = pl::Trim(Texto("INFOMESMOMTV")) == "S";
  if (mesmoMotivo && situacao == 3) situacao = 23;
  if (mesmoMotivo && situacao == 4) situacao = 24;
  const std::string acidente = pl::Trim(Texto("TPACIDTRANSITO"));
  pl::Variant tipoAcidente = pl::Variant::Null();
  if (!acidente.empty()) {
    // InteiroOuZero can't tell a real zero from unreadable text, so a 0 is accepted only when the
    // text is exactly "0"; otherwise the row fails here, before anything is written. A blank field
    // skips this block and is stored as null.
    const int v = InteiroOuZero(acidente);
    if (v == 0 && acidente != "0") throw pl::Exception("Tipo de acidente de trânsito inválido: " + acidente);
    tipoAcidente = pl::Variant(v);
  }
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  // Taken once, so that the leave and its history row carry the same time.
  const pl::Variant agora = pl::Variant::FromDate(pl::Now());
  // The leave module's own checks (contract, situation, the first sequence).
  TnMoxNaoPeriodicosUtil::ConferirNoCadastro("AFASTAMENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT",
                                             ":E, :F, :D, :S, :C",
                                             pl::Variant(Valores{empresa, contrato, Data("DTINIAFAST"), 1, situacao}));
  // The row's writes may wait for its end (TAdiamentoGravacao).
  pl::ExecutarSQLAdiavel(
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DIASLICMEDICA, DATATERMINO, "
      "PERDEVALETRANSP, PERDEDSR, PERDEFERIAS, EXAMERETORNO, QTDEVALETRANSP, PERDE13, ORIGEMDADO, "
      "TIPOACIDENTETRANSITO, AFASTAMENTODECORRENTEMOTANT, ENVIOUAFASTAMENTOESOCIAL, STATUSENVIOESOCIAL, DATAHORALCTO) "
      "VALUES (:E, :F, :D, 1, :S, :L, :T, '0', '0', '0', '0', 0, '1', 3, :A, :M, '1', 99, :H)",
      pl::Variant(Valores{empresa, contrato, Data("DTINIAFAST"), situacao,
                          linhas_.FieldByName("DIASLICMEDICA")->AsVariant(), Data("DTTERMAFAST"), tipoAcidente,
                          std::string(mesmoMotivo ? "1" : "0"), agora}));
  // During a save run the last number comes from memory, because an earlier row's insert may still
  // be waiting and MAX would not count it. Outside a run, or at the company's first row, the table
  // is read, and an empty history counts as 0.
  std::int64_t ultima;
  if (auto it = seqEmpresa_.find(empresa); EmExecucao() && it != seqEmpresa_.end()) {
    ultima = it->second;
  } else {
    auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM AFASTAMENTOHS WHERE CODIGOEMPRESA = :E",
                               pl::Variant(empresa));
    ultima = max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsLargeInt();
  }
  const std::int64_t proximo = ultima + 1;
  // A sequence of its own for each queue row of the run (see the job
  // histories' queue).
  if (EmExecucao()) seqEmpresa_[empresa] = proximo;
  // The number is unique within the company, not the contract: after 41 this row is queued as 42.
  // GravarLinha removes it at the end, so the import leaves no pending change behind.
  pl::ExecutarSQLAdiavel("INSERT INTO AFASTAMENTOHS (CODIGOEMPRESA, SEQHISTORICO, CODIGOFUNCCONTR, DATAAFAST, SEQ, "
                        "CODIGOSIT, OPERACAO, DATAHORALCTO) VALUES (:E, :S, :F, :D, 1, :C, 1, :H)",
                        pl::Variant(Valores{empresa, proximo, contrato, Data("DTINIAFAST"), situacao, agora}));
}

// Substituto: the vacation-receipt module in import mode (TnMoxDMReciboFerias) — the receipt is written with
// the fields the screen sets.
void TnMoxDPPersistenciaAfastamentoImpXML::GravarReciboFerias() {
  // Both dates must be filled: PodeGravarLinha asks for the end date, and the others are derived
  // from these two by whole days. A vacation from 10/07 to 29/07 gets payment on 08/07, return on
  // 30/07 and notice on 10/06.
  const double inicio = std::floor(Data("DTINIAFAST").AsDateTime()), fim = std::floor(Data("DTTERMAFAST").AsDateTime());
  // DATAINICIAL takes the start of the acquisition period, while the first day of the vacation
  // itself goes to DATAINICIALFERIAS. GravarLinha has already confirmed that this period exists
  // for the contract.
  pl::ExecutarSQLDireto(
      "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQRECIBOFERIAS, DATAINICIALFERIAS, "
      "DATAFINALFERIAS, DATAPGTO, DATARETORNOFERIAS, DATAAVISO, DIASFERIAS, PAGAADTO13, DESCADTO, DESCONTPARCELA, "
      "DESCPARVALE, DESCTAXASIND, PAGAUMTERCO, FORMAGERACAO, DIASABONO, DIASPREMIO, DIASDOBROFERIAS, DIASDOBROABONO, "
      "DIASREMUN, TIPORECIBO, CONCESSAOABONO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (:E, :F, :DI, 1, :IF, "
      ":FF, :PG, :RT, :AV, :DIAS, '0', '0', '0', '0', '0', '1', 0, 0, 0, 0, 0, 0, 1, 2, :U, :H, 3)",
      pl::Variant(Valores{Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), Data("PERAQUISDTINICIO"),
                          pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim),
                          pl::Variant::FromDate(inicio - 2), pl::Variant::FromDate(fim + 1),
                          pl::Variant::FromDate(inicio - 30), Inteiro("QTDDIASAFAST"),
                          pl::nDMConexao()->CodigoUsuario(), pl::Variant::FromDate(pl::Now())}));
}

void TnMoxDPPersistenciaAfastamentoImpXML::AtualizarStaging(const char* colunaStatus, bool termino,
                                                           std::int64_t transacao) {
  // The status, the periods, the end date written (a leave) and the row's
  // transaction in one statement.
  std::string sets = std::string(colunaStatus) + " = 4, PERAQUISDTINICIO = :I, PERAQUISDTFIM = :F, DIASLICMEDICA = :L";
  // The values stand in the order in which their parameters appear in the statement, so each
  // optional piece of SET text must be added together with its value, and the two key values come
  // last.
  Valores v{Data("PERAQUISDTINICIO"), Data("PERAQUISDTFIM"), linhas_.FieldByName("DIASLICMEDICA")->AsVariant()};
  if (termino) {
    sets += ", DTTERMAFAST = :T";
    v.push_back(Data("DTTERMAFAST"));
  }
  // A transaction of 0 means none was recorded; the column is then left out, so a code already
  // stored there is not overwritten.
  if (transacao > 0) {
    sets += ", CODIGOTRANSACAO = :C";
    v.push_back(transacao);
  }
  // The key has no contract, because the staged leave is one row even when the CPF road shows it
  // under several contracts.
  v.push_back(Inteiro("CODIGOEMPRESA"));
  v.push_back(Texto("IDEVENTO"));
  pl::ExecutarSQLAdiavel("UPDATE IMPXMLAFASTAMENTORELAC SET " + sets + " WHERE CODIGOEMPRESA = :E AND IDEVENTO = :ID",
                         pl::Variant(std::move(v)));
}

// Runs with deferred writes, like the leave and the staged update, and reports success only when
// Salvar returns exactly 1.
bool TnMoxDPPersistenciaAfastamentoImpXML::GravarDadosTransacao(std::int64_t codigo) {
  TnMoxSqleSocialTransacaoS2230 dados;
  dados.SetAdiavel(true);
  return dados.Salvar(Inteiro("CODIGOEMPRESA"), codigo, Inteiro("CODIGOFUNCCONTR"), Data("DTINIAFAST").AsDateTime(), 1,
                      Inteiro("STATUS")) == 1;
}

// The end date is required for both kinds of row: a leave stores it and a vacation derives the
// return date from it. Without it the clerk gets a notice naming contract and start date, and
// false is returned with nothing written.
bool TnMoxDPPersistenciaAfastamentoImpXML::PodeGravarLinha() {
  if (!Data("DTTERMAFAST").IsNull()) return true;
  const int contrato = Inteiro("CODIGOFUNCCONTR");
  Avisos().AddAviso("É necessário preencher a Data de Término do Afastamento. Contrato: " + std::to_string(contrato) +
                        " Data Início Afastamento: " + pl::FormatDateTime("dd/mm/yyyy", Data("DTINIAFAST").AsDateTime()),
                    Inteiro("CODIGOEMPRESA"), contrato);
  return false;
}

// Tells the two kinds of failure apart by type: the missing acquisition period already has a
// complete text and is shown as it is, while other exceptions get the base class's wording.
std::string TnMoxDPPersistenciaAfastamentoImpXML::TextoFalha(const std::exception& e) const {
  if (dynamic_cast<const EFalhaLinhaAfastamento*>(&e)) return e.what();
  return TnMoxDPPersistenciaQuadroImpXML::TextoFalha(e);
}

// Drops what an earlier run remembered, since others may have queued rows meanwhile. seqEmpresa_
// stays empty here and is filled by GravarLinha at the first row; a contract without history gets
// no entry, which GravarLinha reads as 0.
void TnMoxDPPersistenciaAfastamentoImpXML::AntesGravarTodas() {
  seqContrato_.clear();
  seqEmpresa_.clear();
  // The grid holds the active company's rows: its contracts' last queue
  // sequences read in one SELECT.
  empresaLida_ = InteiroOuZero(pl::PegarValorExternalVar("gCodigoEmpresaAtiva"));
  auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, MAX(SEQHISTORICO) FROM AFASTAMENTOHS WHERE CODIGOEMPRESA = :E "
                            "GROUP BY CODIGOFUNCCONTR",
                            pl::Variant(empresaLida_));
  for (; !ds->Eof(); ds->Next())
    if (!ds->Fields(1)->IsNull()) seqContrato_[ds->Fields(0)->AsInteger()] = ds->Fields(1)->AsLargeInt();
}

bool TnMoxDPPersistenciaAfastamentoImpXML::GravarLinha() {
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR");
  // The highest queue number before this row writes anything, which marks where the deletion at
  // the end starts. It has to be taken before GravarAfastamento, or the new queue row would count
  // as an old one.
  std::int64_t seqAntes;
  if (EmExecucao() && empresa != 0 && empresa == empresaLida_) {
    auto it = seqContrato_.find(contrato);
    seqAntes = it == seqContrato_.end() ? 0 : it->second;
    // The deletion at the end starts at the company's last queue row (the
    // contract has none between): it reads only this row's rows by the key.
    auto e = seqEmpresa_.find(empresa);
    // Read from the table once per company and run; from then on GravarAfastamento moves the
    // number forward.
    if (e == seqEmpresa_.end()) {
      auto max = pl::ExecutarSQL("SELECT MAX(SEQHISTORICO) FROM AFASTAMENTOHS WHERE CODIGOEMPRESA = :E",
                                 pl::Variant(empresa));
      e = seqEmpresa_.emplace(empresa, max->Eof() || max->Fields(0)->IsNull() ? 0 : max->Fields(0)->AsLargeInt()).first;
    }
    // With the contract's last at 12 and the company's at 50, the row starts from 50 and
    // GravarAfastamento queues 51. The next row then starts from 51 and queues 52.
    seqAntes = std::max(seqAntes, e->second);
  } else {
    seqAntes = TnMoxNaoPeriodicosUtil::MaiorSeqHistorico("AFASTAMENTOHS", empresa, contrato);
  }
  // The transaction is recorded after the payroll row, and the staged row
  // updated once with it.
  auto transacao = [&]() -> std::int64_t {
    // Gives 0 when the import work area is switched off, which tells AtualizarStaging to leave the
    // transaction column alone.
    return pl::nConfig().GetHabilitaAreaTrabalhoImportacao() ? GravarTransacao(Texto("NRRECIBO")) : 0;
  };
  if (!EhFerias()) {
    GravarAfastamento();
    // The transaction is an argument here, so it is recorded after the payroll row and before the
    // staged update, and a failure in GravarAfastamento leaves no transaction behind.
    AtualizarStaging("STATUSAFASTAMENTO", true, transacao());
  } else {
    const pl::Variant inicioPeriodo = Data("PERAQUISDTINICIO");
    // An empty period start settles the answer without a query, and the failure text then shows a
    // blank date.
    const bool temPeriodo =
        !inicioPeriodo.IsNull() &&
        !pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM PERIODOAQUIS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F "
                         "AND DATAINICIAL = :D AND CODIGOEMPRESA > 0",
                         pl::Variant(Valores{empresa, contrato, inicioPeriodo}))
             ->Eof();
    // A vacation not written records no transaction: the row stays as it was.
    if (!temPeriodo)
      throw EFalhaLinhaAfastamento(
          "Período Aquisitivo não cadastrado. Contrato: " + std::to_string(contrato) + " Início Período Aquisitivo: " +
          (inicioPeriodo.IsNull() ? std::string() : pl::FormatDateTime("dd/mm/yyyy", inicioPeriodo.AsDateTime())));
    GravarReciboFerias();
    // No end date is sent back for a vacation: it goes only into the receipt, while the
    // acquisition period is updated in the staged row for both kinds.
    AtualizarStaging("STATUSFERIAS", false, transacao());
  }
  // Comes last because the queue row must exist, or be waiting ahead of this deletion, to be
  // removed. A vacation queues nothing in AFASTAMENTOHS itself, but takes the same path.
  TnMoxNaoPeriodicosUtil::ExcluirHistoricoAdiavel("AFASTAMENTOHS", empresa, contrato, seqAntes);
  return true;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPPersistenciaAfastamentoImpXML);
