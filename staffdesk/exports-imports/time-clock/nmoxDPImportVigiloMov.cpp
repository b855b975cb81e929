/*
 * Loads a ";"-separated file of payroll events into EVENTOVARIAVEL for one calculation period,
 * inside one transaction. Dividir brings the three layouts to one line structure, and DoProcess
 * then works in two passes. The first checks each line and inserts those whose company, contract
 * and event are not stored yet; the others wait for the second, where QuandoEncontrar decides
 * whether they replace, are ignored or are added. A bad line goes to an error file and the run
 * continues, while an exception undoes all rows. Both passes share the lookup caches and the
 * sequence counter.
 */
#include "staffdesk/exports-imports/time-clock/nmoxDPImportVigiloMov.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Excecoes.h"

namespace staffdesk {

using pl::Variant;

namespace {

// A code of 0 means missing or not numeric, and DoProcess rejects it. The event is first the
// file's code and becomes the payroll's once looked up. Reference and value stay as text, their
// last two characters being minutes and hundredths.
struct TnLinhaMov {
  int empresa = 0, contrato = 0, evento = 0;
  std::string referencia, valor;
};

// The added ";" lets the last field end like the others, so "a;b" and "a;b;" both give two fields.
// Empty fields in between are kept, since the layouts go by position.
std::vector<std::string> Campos(std::string linha) {
  if (linha.empty() || linha.back() != ';') linha += ';';
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < linha.size()) {
    const auto j = linha.find(';', i);
    r.push_back(linha.substr(i, j - i));
    i = j + 1;
  }
  return r;
}

// A missing column and text that is not a number both give 0, which the caller treats as an error
// in the line.
int Inteiro(const std::vector<std::string>& c, std::size_t i) {
  int v = 0;
  return i < c.size() && pl::TryStrToInt(c[i], v) ? v : 0;
}
std::string Texto(const std::vector<std::string>& c, std::size_t i) { return i < c.size() ? c[i] : std::string(); }

// Column indexes count from 0. Layout 3 has no value column and gives its hours in decimal form,
// so its reference is rewritten as hours followed by two digits of minutes, the form used by the
// other layouts.
TnLinhaMov Dividir(const std::string& linha, int leiaute) {
  const auto c = Campos(linha);
  TnLinhaMov m;
  if (leiaute == 1) {
    m = {Inteiro(c, 1), Inteiro(c, 3), Inteiro(c, 4), Texto(c, 6), Texto(c, 7)};
  } else if (leiaute == 2) {
    m = {Inteiro(c, 0), Inteiro(c, 1), Inteiro(c, 2), Texto(c, 3), Texto(c, 4)};
  } else {
    m = {Inteiro(c, 0), Inteiro(c, 1), Inteiro(c, 2), Texto(c, 3), ""};
    // Decimal hours: the hundredths become two digits of minutes.
    const auto virgula = m.referencia.find(',');
    // Whole hours get zero minutes: "8" becomes "800".
    if (virgula == std::string::npos) {
      m.referencia += "00";
    } else {
      int f = 0;
      // The digits after the comma are read as hundredths of an hour: "8,75" gives 75 / 100 * 60 =
      // 45 and so "845". Two digits reach at most 99, which gives 59, so the minutes do not run
      // into the next hour.
      if (!pl::TryStrToInt(m.referencia.substr(virgula + 1), f)) f = 0;
      char b[16];
      std::snprintf(b, sizeof b, "%02d", static_cast<int>(std::lround(f / 100.0 * 60.0)));
      m.referencia = m.referencia.substr(0, virgula) + b;
    }
  }
  return m;
}

// Succeeds only when the whole text is a number, so trailing characters make it fail. The classic
// locale fixes the dot as decimal separator whatever the program's settings. On failure v may
// already have been changed.
bool Decimal(const std::string& s, double& v) {
  if (s.empty()) return false;
  std::istringstream in(s);
  in.imbue(std::locale::classic());
  in >> v;
  return !in.fail() && in.eof();
}

}  // namespace

const pl::ParamItemDef TnmoxDPImportVigiloMov::Form[] = {
    {.Alias = "TipoLayout", .Caption = "Tipo Leiaute", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Leiaute 01=1;Leiaute 02=2;Leiaute 03=3",
     .Hint = "Tipo de Leiaute Arquivo de Movimento (Conforme Outro Sistema Ponto)", .Value = "1",
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CODIGOEMPRESA"},
    {.Alias = "CodigoPerCalculo", .Caption = "Período de Cálculo", .Hint = "Código do Período de Cálculo",
     .ExprValue = "EXTERNO(\"PEGACODIGOPERCALCULO\" , [])"},
    {.Alias = "UsaEventoRelac", .Caption = "Usar Relacionamento Evento", .Dicionario = "DICSIMNAO",
     .Hint = "Usar Relacionamento de Eventos outros sistemas", .Value = "0"},
    {.Alias = "QuandoEncontrar", .Caption = "Quando Encontrar Evento", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "Substituir=1;Ignorar=2;Somar=3",
     .Hint = "Substituir pelo que tem no arquivo, manter o evento já cadastrado, somar os dois", .Value = "1",
     .Tipo = pl::TnTipoValor::Opcao},
    {.Alias = "NomeArq", .Caption = "Caminho/Nome do arquivo", .Dicionario = "DICARQUIVOABRIR",
     .Hint = "Caminho/Nome do arquivo que será importado"},
};

void TnmoxDPImportVigiloMov::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "08 Utilitários\\060 Integração Sistemas Ponto";
  a.SetCaption("Importação Movimento");
  a.MenuIndex = 30;
}

std::span<const pl::ParamItemDef> TnmoxDPImportVigiloMov::FormParams() const { return Form; }

void TnmoxDPImportVigiloMov::DepoisConfigurar(pl::TnFrmVisual& form) {
  SetMsgTreeExibir(true);
  // In the cloud the event relation is switched off and its field locked, so events are looked up
  // by the payroll's own code.
  if (pl::EhCloud()) {
    SetControlValues("UsaEventoRelac", "0");
    EdEnabledField("UsaEventoRelac", false);
  }
  pl::TnDMDovodOroza::DepoisConfigurar(form);
}

void TnmoxDPImportVigiloMov::ValidarDado() {
  pl::TnDMDovodOroza::ValidarDado();
  // Blank or non-numeric text counts as 0 and is refused too. DoProcess converts the same
  // parameter with std::stoi, which throws on text that holds no number.
  if (pl::StrToIntDef(pl::Trim(Param("CodigoPerCalculo")), 0) <= 0)
    throw pl::EnParam(Item("CodigoPerCalculo"), "Período de Cálculo deve ser maior que zero!");
  const int leiaute = pl::StrToIntDef(pl::Trim(Param("TipoLayout")), 0);
  if (leiaute < 1 || leiaute > 3)
    throw pl::EnParam(Item("TipoLayout"), "Tipo de Leiaute Arquivo de Movimento Inválido");
}

void TnmoxDPImportVigiloMov::Executar() {
  pl::TnDMDovodOroza::Executar();
  DoProcess();
}

void TnmoxDPImportVigiloMov::DoProcess() {
  const std::string nomeArq = pl::Trim(Param("NomeArq"));
  // Checked first, so that a wrong path leaves no error file and opens no transaction.
  if (!pl::ArquivoExiste(nomeArq)) throw pl::Exception("Arquivo não encontrado.");
  const int periodo = std::stoi(pl::Trim(Param("CodigoPerCalculo")));
  const int leiaute = pl::StrToIntDef(pl::Trim(Param("TipoLayout")), 1);
  const bool relac = pl::Trim(Param("UsaEventoRelac")) == "1";
  const int quando = pl::StrToIntDef(pl::Trim(Param("QuandoEncontrar")), 1);
  // The file is read as Windows-1252 and handled as UTF-8; text for the error file is converted
  // back.
  const std::string conteudo = pl::Cp1252ToUtf8(pl::LerArquivo(nomeArq));
  const std::string arqErros = nomeArq + "Erros de Integração.txt";
  pl::GravarConteudoEmArquivo(arqErros, pl::Utf8ToCp1252("Verifique os problemas abaixo e importe a movimentação "
                                                         "novamente.\r\n" + std::string(65, '=') + "\r\n"));
  int numeroLinha = 0, erros = 0;
  // Reads numeroLinha by reference, so the counter must already stand at the current line. The
  // message is written to disk at once and stays there even if the transaction is undone later.
  auto erro = [&](const std::string& msg) {
    const std::string l = "Erro na Linha Origem: " + std::to_string(numeroLinha) + " - " + msg;
    pl::AcrescentarConteudoEmArquivo(arqErros, pl::Utf8ToCp1252(l + "\r\n"));
    ++erros;
    if (pl::EhCloud()) MsgTree(pl::ntMsgErro, l);
  };
  // The event of a line: its payroll code and reference kind; false when
  // unknown. Contracts and events are looked up once per run: the run only
  // adds variable events.
  std::map<int, std::optional<std::pair<int, int>>> eventosLidos;
  // Replaces m.evento by the payroll's code in place, so it must be given a line that still has
  // the file's code. Unknown codes are remembered as well, and a code repeated on many lines costs
  // one query.
  auto evento = [&](TnLinhaMov& m, int& referKind) {
    auto lido = eventosLidos.find(m.evento);
    if (lido != eventosLidos.end()) {
      if (!lido->second) return false;
      m.evento = lido->second->first;
      referKind = lido->second->second;
      return true;
    }
    // Kept as the key of the cache, because with the relation in use m.evento is overwritten
    // below.
    const int codigoLido = m.evento;
    const bool achou = [&] {
      std::unique_ptr<pl::TnClientDataSet> ds;
      if (relac)
        ds = pl::ExecutarSQL("SELECT R.CODIGOEVENTO, E.REFEREVENTO FROM EVENTORELAC R LEFT JOIN EVENTO E ON "
                             "E.CODIGOEVENTO = R.CODIGOEVENTO WHERE R.CODIGOEVENTOOUTRO = :pCodigoEventoOutro",
                             Variant(std::to_string(m.evento)));
      else
        ds = pl::ExecutarSQL("SELECT CODIGOEVENTO, REFEREVENTO FROM EVENTO WHERE CODIGOEVENTO = :pCodigoEvento",
                             Variant(m.evento));
      if (ds->IsEmpty()) return false;
      if (relac) m.evento = ds->Fields(0)->AsInteger();
      // A null reference kind becomes 0. With the relation in use this also covers a related event
      // that has no row in EVENTO, since the join still returns the relation's row.
      referKind = ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsInteger();
      return true;
    }();
    eventosLidos[codigoLido] = achou ? std::optional<std::pair<int, int>>({m.evento, referKind}) : std::nullopt;
    return achou;
  };
  std::map<std::pair<int, int>, bool> contratosLidos;
  // Both answers are remembered, so an employee with many lines, registered or not, is queried
  // once.
  auto contratoExiste = [&](const TnLinhaMov& m) {
    const auto chave = std::make_pair(m.empresa, m.contrato);
    auto it = contratosLidos.find(chave);
    if (it != contratosLidos.end()) return it->second;
    const bool existe =
        !pl::ExecutarSQL("SELECT 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = "
                         ":pCodigoFuncContr",
                         Variant({Variant(m.empresa), Variant(m.contrato)}))
             ->IsEmpty();
    contratosLidos[chave] = existe;
    return existe;
  };
  const char* const kExistentes =
      "SELECT REFEREVENTO, VALOREVENTO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :pCodigoEmpresa AND "
      "CODIGOFUNCCONTR = :pCodigoFuncContr AND CODIGOEVENTO = :pCodigoEvento AND CODIGOPERCALCULO = :pCodigoPerCalculo";
  int seq = 0;
  bool seqLido = false;
  // The first row of the run takes the next free number of its company and
  // period; every later one the previous plus 1.
  auto proximoSeq = [&](const TnLinhaMov& m) {
    if (!seqLido) {
      seq = pl::TnDMSQLDataSet().PegarProximoCodigoInt(
          "EVENTOVARIAVEL", "SEQ",
          "CODIGOEMPRESA = " + pl::ValorParaSQL(Variant(m.empresa)) + " and CODIGOPERCALCULO = " +
              pl::ValorParaSQL(Variant(periodo)),
          0, 1);
      seqLido = true;
    } else {
      ++seq;
    }
  };
  // somaRef and somaValor are amounts already stored, added to those of the line; both are 0
  // unless the user chose to add. The row takes the current seq, so proximoSeq has to be called
  // before.
  auto gravar = [&](const TnLinhaMov& m, int referKind, double somaRef, double somaValor) {
    const std::string& r = m.referencia;
    const std::string h = r.size() >= 2 ? r.substr(0, r.size() - 2) : std::string();
    const std::string mm = r.size() >= 2 ? r.substr(r.size() - 2) : r;
    double horas = 0, ref = 0;
    if (Decimal(h, horas)) {
      const int minutos = pl::StrToIntDef(mm, 0);
      // Kind 4 stores whole hours, rounded up from 30 minutes: "829" gives 8 and "830" gives 9.
      // Other kinds store minutes, so "830" gives 8 * 60 + 30 = 510.
      ref = referKind == 4 ? (minutos * 100.0 / 6000.0 >= 0.5 ? horas + 1 : horas) : horas * 60 + minutos;
    }
    double valor = 0;
    const std::string& v = m.valor;
    // The last two characters are the decimals: "12345" becomes 123.45. The reset matters because
    // a failed conversion can leave a partial number behind. An empty value, as in layout 3, stays
    // 0.
    if (v.size() >= 2 && !Decimal(v.substr(0, v.size() - 2) + "." + v.substr(v.size() - 2), valor)) valor = 0;
    // On PostgreSQL the rows may wait and reach the server together.
    pl::ExecutarSQLLote("EventoVariavelIns",
                        {{Variant(m.empresa), Variant(periodo), Variant(m.contrato), Variant(m.evento), Variant(seq),
                          Variant(ref + somaRef), Variant(valor + somaValor), Variant(3), Variant(), Variant(), Variant(),
                          Variant(std::string("0"))}},
                        nullptr, true);
  };

  pl::TnDMConexao* con = pl::nDMConexao();
  con->StartTransaction(1);
  try {
    // It lives inside the try block, so when an exception leaves the block it is destroyed before
    // the rollback runs.
    pl::TAdiamentoGravacao adiamento;
    // The variable events of the period already stored, and those the run
    // writes: a line of one of them waits for the second pass.
    std::set<std::tuple<int, int, int>> existentes;
    {
      // One query reads the keys of the whole period, which spares a query for each line of the
      // file.
      auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO FROM EVENTOVARIAVEL WHERE "
                                "CODIGOPERCALCULO = :pCodigoPerCalculo",
                                Variant(periodo));
      for (ds->First(); !ds->Eof(); ds->Next())
        existentes.emplace(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ds->Fields(2)->AsInteger());
    }
    // The text of the line is kept, not the split structure, because the event code in that one
    // has already been translated and would be looked up a second time.
    std::vector<std::string> adiadas;
    std::istringstream in(conteudo);
    std::string linha;
    while (std::getline(in, linha)) {
      // std::getline stops at the line feed and leaves the carriage return of a Windows line end
      // in the text.
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      const std::string semBrancos = pl::TrimLeft(linha);
      if (semBrancos.empty()) continue;
      // Blank lines are not counted, so the number in a message is the position among the lines
      // with text.
      ++numeroLinha;
      TnLinhaMov m = Dividir(semBrancos, leiaute);
      const bool l1 = leiaute == 1;
      // The checks stop at the first failure, so a line gives at most one message. Column numbers
      // in the messages equal the indexes used in Dividir for layout 1, and those indexes plus 1
      // for the other layouts.
      if (m.empresa == 0) { erro("Leiaute - 1ª Coluna - Código da Empresa"); continue; }
      if (m.contrato == 0) { erro(l1 ? "Leiaute - 3ª Coluna - Código do Funcionário" : "Leiaute - 2ª Coluna - Código do Funcionário"); continue; }
      if (m.evento == 0) { erro(l1 ? "Leiaute - 4ª Coluna - Código do Evento" : "Leiaute - 3ª Coluna - Código do Evento"); continue; }
      if (m.referencia.empty()) { erro(l1 ? "Leiaute - 6ª Coluna - Referência do Evento" : "Leiaute - 4ª Coluna - Referência do Evento"); continue; }
      if (leiaute != 3 && m.valor.empty()) { erro(l1 ? "Leiaute - 7ª Coluna - Valor do Evento" : "Leiaute - 5ª Coluna - Valor do Evento"); continue; }
      if (!contratoExiste(m)) {
        erro("Funcionário não cadastrado - Empresa: " + std::to_string(m.empresa) +
             " - Funcionário: " + std::to_string(m.contrato));
        continue;
      }
      const int codigoLido = m.evento;
      int referKind = 0;
      if (!evento(m, referKind)) {
        erro(relac ? "Evento Outro Sistema não cadastrado no Relacionamento - Evento: " + std::to_string(codigoLido)
                   : "Evento não cadastrado - Evento: " + std::to_string(codigoLido));
        continue;
      }
      // The stored keys hold payroll codes, so this test has to come after the event was
      // translated.
      if (existentes.count({m.empresa, m.contrato, m.evento})) {
        adiadas.push_back(semBrancos);
        continue;
      }
      proximoSeq(m);
      gravar(m, referKind, 0, 0);
      // A later line with the same key is thereby put off too. With nothing stored before, the
      // first of two such lines is inserted and the second then replaces it, is ignored or is
      // added to it, as the user chose.
      existentes.emplace(m.empresa, m.contrato, m.evento);
    }
    // With option 2 the lines put off are dropped without a message, and what is stored stays as
    // it is.
    if (quando == 1 || quando == 3)
      for (const std::string& l : adiadas) {
        TnLinhaMov m = Dividir(l, leiaute);
        int referKind = 0;
        // The first pass has already found this event, so the cache answers; the call is needed to
        // fill in the payroll code and the reference kind.
        if (!evento(m, referKind)) continue;
        const Variant chave({Variant(m.empresa), Variant(m.contrato), Variant(m.evento), Variant(periodo)});
        double somaRef = 0, somaValor = 0;
        // The stored amounts must be read before the delete below. All rows of the key are summed
        // and end up as one: 60 minutes stored and a line with "130", which is 90 minutes, give
        // 150.
        if (quando == 3) {
          auto ds = pl::ExecutarSQL(kExistentes, chave);
          for (ds->First(); !ds->Eof(); ds->Next()) {
            somaRef += ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsFloat();
            somaValor += ds->Fields(1)->IsNull() ? 0 : ds->Fields(1)->AsFloat();
          }
        }
        proximoSeq(m);
        pl::ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :pCodigoEmpresa AND CODIGOFUNCCONTR = "
                              ":pCodigoFuncContr AND CODIGOEVENTO = :pCodigoEvento AND CODIGOPERCALCULO = "
                              ":pCodigoPerCalculo",
                              chave);
        gravar(m, referKind, somaRef, somaValor);
      }
    // Rows that may still be waiting have to reach the server before the commit to belong to this
    // transaction. Rejected lines do not prevent it: the good ones are stored.
    adiamento.Concluir();
    con->Commit(1);
  } catch (...) {
    // Undoes the rows of both passes, including the deletes, and passes the exception on to the
    // caller.
    con->RollBack(1);
    throw;
  }
  // Substituto: a desktop shell — the error file is named in the tree instead of being opened.
  if (erros > 0 && !pl::EhHttpExe())
    MsgTree(pl::ntMsgAviso, "Arquivo de erros: " + arqErros);
  else
    MsgTree(pl::ntMsgConfirmacao, "Processo Finalizado com Sucesso!");
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnmoxDPImportVigiloMov);
