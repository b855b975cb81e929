/*
 * Exports stored eSocial documents to files and keeps an account of what was left out. Executar
 * selects the transactions, decides for each whether its document to send may go out, looks for
 * earlier pending transactions of other events, and only then writes the files through
 * TnXMLeSocial. The decisions sit in a vector parallel to the rows, so each pass must walk the
 * dataset in the same order. The Resumo methods turn the counters and lists of the last run into
 * messages, so they have something to tell only after Executar.
 */
#include "staffdesk/esocial/nMoxOExportarXMLeSocial.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/CopiarTabelas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// The ticked event codes as an SQL list; a code that is not an event code
// ("S-" and four digits) is refused. The interval syntax would read the
// hyphen of "S-1200" as a range.
std::string ListaEventos(const std::string& eventos) {
  std::string lista;
  for (const std::string& parte : pl::StrToStrArray(eventos, ";")) {
    const std::string e = pl::Trim(parte);
    // Blank parts are skipped, so "S-1200; ;S-2200;" gives two codes.
    if (e.empty()) continue;
    bool valido = e.size() == 6 && e[0] == 'S' && e[1] == '-';
    // The cast matters for accented letters: a negative char passed to isdigit is undefined
    // behaviour.
    for (std::size_t i = 2; valido && i < e.size(); ++i) valido = std::isdigit(static_cast<unsigned char>(e[i])) != 0;
    // The list is pasted into the SQL text instead of being bound, so a part that fails the check
    // stops the export before any query is run with it.
    if (!valido) throw pl::Exception("Evento inválido: " + e);
    lista += (lista.empty() ? "" : ", ") + pl::ValorParaSQL(pl::Variant(e));
  }
  return "(" + lista + ")";
}

// The encoding a document's declaration names, upper-cased ("" when none).
std::string CodificacaoDeclarada(const std::string& xml) {
  // The declaration must start at the first byte; with anything before it the result is empty, as
  // if no encoding were named.
  if (xml.rfind("<?xml", 0) != 0) return {};
  const std::size_t fim = xml.find("?>");
  const std::string decl = xml.substr(0, fim);
  const std::size_t p = decl.find("encoding");
  if (p == std::string::npos) return {};
  // XML allows either quote here, so the closing one searched for is the same character that
  // opened the value: encoding='utf-8' gives UTF-8.
  const std::size_t a = decl.find_first_of("\"'", p);
  if (a == std::string::npos) return {};
  const std::size_t b = decl.find(decl[a], a + 1);
  if (b == std::string::npos) return {};
  return pl::UpperCase(decl.substr(a + 1, b - a - 1));
}

// Writes the file through the safe writer (a temporary name of its own
// beside it, then a rename): a failure leaves any earlier file whole, a link
// planted beside it is not followed, two exports into one folder do not meet.
void GravarArquivo(const std::string& arquivo, const std::string& conteudo) {
  pl::GravarArquivoSeguro(arquivo, conteudo);
}

// True when a later transaction of the company's event that still counts
// has the same data row (its key) as the transaction: it took its place.
bool TemSucessora(int empresa, std::int64_t transacao, const std::string& evento) {
  // Works in one of two ways. If the event's data table has both key columns, the data rows are
  // compared field by field; otherwise a later transaction of the same event with the same DATA is
  // enough.
  const std::string tabela = pl::PegarTabelaeSocialDados(evento);
  bool comDados = false;
  for (const std::string& n : pl::TabelasComColunas({"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO"}))
    comDados = comDados || n == tabela;
  // Holds the discarded statuses, which both queries below shut out with NOT IN.
  const std::string vivas = pl::TneSocialStatusTransacaoEnum::ValorParaSQL(pl::StatusDescartados());
  const pl::Variant e(empresa), c(static_cast<long long>(transacao));
  // The values are bound in the order the placeholders appear, and :C in the join comes before :E.
  // The transaction's code is needed twice, hence :C and :C2.
  if (!comDados)
    return !pl::ExecutarSQL(
                "SELECT 1 FROM ESOCIALTRANSACAO T JOIN ESOCIALTRANSACAO A ON A.CODIGOEMPRESA = "
                "T.CODIGOEMPRESA AND A.CODIGOESOCIALTRANSACAO = :C AND A.DATA = T.DATA WHERE "
                "T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND T.CODIGOESOCIALTRANSACAO > :C2 AND "
                "T.STATUS NOT IN " +
                    vivas,
                pl::VarArrayOf({c, e, pl::Variant(evento), c}))
                ->IsEmpty();
  auto proprio =
      pl::ExecutarSQL("SELECT * FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                      pl::VarArrayOf({e, c}));
  // Without a data row of its own there is nothing to compare, and the transaction counts as not
  // replaced.
  if (proprio->IsEmpty()) return false;
  auto outros =
      pl::ExecutarSQL("SELECT D.* FROM " + tabela +
                          " D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
                          "D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE "
                          "D.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND D.CODIGOESOCIALTRANSACAO > :C AND "
                          "T.STATUS NOT IN " +
                          vivas,
                      pl::VarArrayOf({e, pl::Variant(evento), c}));
  for (outros->First(); !outros->Eof(); outros->Next()) {
    bool igual = true;
    for (int i = 0; igual && i < proprio->FieldCount(); ++i) {
      const std::string nome = pl::UpperCase(proprio->Fields(i)->FieldName());
      // These two columns identify the transaction, and its code differs in every later row;
      // comparing them would make a match impossible.
      if (nome == "CODIGOEMPRESA" || nome == "CODIGOESOCIALTRANSACAO") continue;
      const pl::TField* a = proprio->Fields(i);
      const pl::TField* b = outros->FindField(nome);
      // Two nulls are equal, a null and an empty text are not. Other values are compared as
      // trimmed text, so padding does not make rows differ.
      igual = b != nullptr && a->IsNull() == b->IsNull() &&
              (a->IsNull() || pl::Trim(a->AsString()) == pl::Trim(b->AsString()));
    }
    if (igual) return true;
  }
  return false;
}

}  // namespace

namespace {
// A named array because Executar recognises this reason by its address, not its text. Returning an
// equal literal instead would leave FRecusadas empty.
const char kRecusadaSemSucessora[] = "recusada(s) pelo eSocial e ainda não gerada(s) de novo";
}  // namespace

// The reasons are string constants that live as long as the program, so callers may keep the
// pointers. For the three refused statuses the call also runs the queries of TemSucessora.
const char* MotivoForaDoEnvio(int empresa, std::int64_t transacao, const std::string& evento, int status) {
  using S = pl::TneSocialStatusTransacao;
  switch (static_cast<S>(status)) {
    case S::nstProcessado:
    case S::nstProcessadoAdvertencia:
      return "já processada(s) pelo eSocial";
    case S::nstExcluida:
    case S::nstExcluidaNaoProcessada:
      return "excluída(s)";
    case S::nstSubstituida:
    case S::nstReagendada:
      return "substituída(s) por outra transação";
    case S::nstEmLote:
    case S::nstAgendadaFalhaComunicacao:
    case S::nstErroDesconhecidoServidor:
      return "enviada(s) aguardando o retorno do eSocial";
    case S::nstRejeitada:
    case S::nstRejeitadaDuplicidade:
    case S::nstRejeitadaIntervencao:
      return TemSucessora(empresa, transacao, evento) ? "recusada(s) pelo eSocial e já substituída(s)"
                                                      : kRecusadaSemSucessora;
    // Any status not listed above, including a number the enum does not name, counts as still to
    // be sent.
    default:
      return nullptr;
  }
}

// With 2 under "excluída(s)" and 1 under "sem XML de envio guardado" the text is "3 transação(ões)
// não exportada(s) para envio: 2 excluída(s), 1 sem XML de envio guardado."
std::string TnMoxOExportarXMLeSocial::ResumoDeixadas() const {
  int total = 0;
  std::string partes;
  for (const auto& [motivo, n] : FDeixadas) {
    total += n;
    partes += (partes.empty() ? "" : ", ") + std::to_string(n) + " " + motivo;
  }
  if (total == 0) return {};
  return std::to_string(total) + " transação(ões) não exportada(s) para envio: " + partes + ".";
}

namespace {

// The events others need received before them: the employer and its tables
// (the rubrics, establishments, lotações and processes they name), a
// reopening of their period, an exclusion of what they replace, the
// admission of the bond they are of.
bool EventoPrecedente(const std::string& evento) {
  static const std::set<std::string> precedentes = {"S-1000", "S-1005", "S-1010", "S-1020", "S-1070",
                                                    "S-1298", "S-3000", "S-2190", "S-2200", "S-2300"};
  return precedentes.count(evento) > 0;
}

// "S-1010 2 (transações 7, 9)" for each event of the map that `incluir` takes.
std::string ListaAnteriores(const std::map<std::string, std::vector<std::int64_t>>& anteriores,
                            bool precedentes, std::size_t& total) {
  // The flag picks one half of the map: true takes the events EventoPrecedente knows, false the
  // rest. total is reset here and counts transactions, not events, so callers can test it for
  // zero.
  std::string partes;
  total = 0;
  for (const auto& [evento, codigos] : anteriores) {
    if (EventoPrecedente(evento) != precedentes) continue;
    total += codigos.size();
    std::string lista;
    // Only five codes are named per event, while the count stays complete: seven pending ones from
    // 1 to 7 read "S-1010 7 (transações 1, 2, 3, 4, 5 …)".
    for (std::size_t i = 0; i < codigos.size() && i < 5; ++i)
      lista += (lista.empty() ? "" : ", ") + std::to_string(codigos[i]);
    if (codigos.size() > 5) lista += " …";
    partes += (partes.empty() ? "" : "; ") + evento + " " + std::to_string(codigos.size()) +
              (codigos.size() == 1 ? " (transação " : " (transações ") + lista + ")";
  }
  return partes;
}

}  // namespace

// Takes the half of FAnteriores that ResumoAnteriores leaves, so an entry shows up in exactly one
// of the two messages.
std::string TnMoxOExportarXMLeSocial::ResumoAnterioresIndependentes() const {
  std::size_t total = 0;
  const std::string partes = ListaAnteriores(FAnteriores, false, total);
  if (total == 0) return {};
  return std::to_string(total) +
         " transação(ões) ainda não enviada(s) de outros eventos, gravada(s) antes das exportadas, "
         "ficou(aram) fora da pasta: " +
         partes +
         ". Os exportados não dependem dela(s): exporte-a(s) para enviá-la(s) também (sem pEventos, a "
         "exportação leva tudo o que falta enviar).";
}

std::string TnMoxOExportarXMLeSocial::ResumoAnteriores() const {
  std::size_t total = 0;
  const std::string partes = ListaAnteriores(FAnteriores, true, total);
  if (total == 0) return {};
  return std::to_string(total) +
         " transação(ões) ainda não enviada(s) de outros eventos, gravada(s) antes das exportadas, "
         "ficou(aram) "
         "fora da pasta: " +
         partes +
         ". O eSocial recebe os eventos na ordem das transações e recusaria os exportados sem elas: exporte "
         "também esses eventos (sem pEventos, a exportação leva tudo o que falta enviar).";
}

std::string TnMoxOExportarXMLeSocial::ResumoRecusadas() const {
  if (FRecusadas.empty()) return {};
  std::string lista;
  // Names the first 20 and counts the others: 23 refusals end in "e mais 3".
  for (std::size_t i = 0; i < FRecusadas.size() && i < 20; ++i)
    lista += (lista.empty() ? "" : ", ") + FRecusadas[i].first + " (transação " +
             std::to_string(FRecusadas[i].second) + ")";
  if (FRecusadas.size() > 20) lista += " e mais " + std::to_string(FRecusadas.size() - 20);
  return std::to_string(FRecusadas.size()) +
         " transação(ões) recusada(s) pelo eSocial fora da pasta: enviada(s) de novo como está(ão), "
         "seria(m) recusada(s) outra vez. Gere cada evento de novo (a geração o grava no lugar do recusado, "
         "depois do que ele precisa; o retorno do lote diz qual) e exporte depois: " +
         lista + ".";
}

std::string TnMoxOExportarXMLeSocial::ResumoSemRetorno() const {
  if (FSemRetorno == 0) return {};
  return std::to_string(FSemRetorno) +
         " transação(ões) sem retorno guardado: nenhum arquivo de retorno gravado para ela(s).";
}

TnParamsExportarXMLeSocial::TnParamsExportarXMLeSocial(const std::function<std::string(const char*)>& param) {
  FEmpresas = pl::Trim(param("pEmpresas"));
  const std::string tipo = pl::Trim(param("pTipoXml"));
  // Any semicolon means several kinds were ticked, so "1;2" becomes 3. A text that is not a number
  // becomes 0, for which Executar writes no file.
  FTipoXml = tipo.find(';') != std::string::npos ? 3 : pl::StrToIntDef(tipo, 0);
  FEventos = pl::Trim(param("pEventos"));
  FPastaDestino = pl::Trim(param("pPastaDestino"));
}

std::string ConteudoArquivoXMLeSocial(const std::string& xml) {
  std::string r;
  std::size_t ini = 0;
  while (ini < xml.size()) {
    std::size_t fim = xml.find('\n', ini);
    if (fim == std::string::npos) fim = xml.size();
    std::size_t f = fim;
    // Drops the CR of a line that already ends in CR LF, so it is not doubled: "a\r\nb" becomes
    // "a\r\nb\r\n". An empty document stays empty.
    if (f > ini && xml[f - 1] == '\r') --f;
    r.append(xml, ini, f - ini);
    r += "\r\n";
    ini = fim + 1;
  }
  const std::string cod = CodificacaoDeclarada(xml);
  // Converted only after the line ends are rebuilt, and only for these three names. A document
  // declaring any other encoding is written with its bytes as stored.
  if (cod == "WINDOWS-1252" || cod == "ISO-8859-1" || cod == "LATIN1") return pl::Utf8ToCp1252(r);
  return r;
}

std::string TnXMLeSocial::Pasta() const {
  return pl::JuntarCaminho(PastaDestino, "Empresa_" + pl::nFormatStr("0000", CodigoEmpresa));
}

// Executar also uses this name to see whether an earlier export already wrote a file. With a
// changed format, files from past exports would no longer be found and their transactions would be
// reported as missing. Any tipo other than 1 is named as a return.
std::string TnXMLeSocial::NomeArquivo(int tipo) const {
  return pl::RemoverBarraContraBarraString(pl::Trim(Evento)) + "_" + pl::nFormatStr("0000", CodigoEmpresa) + "_" +
         pl::nFormatStr("000000000000", CodigoeSocialTransacao) + "_" + (tipo == 1 ? "Envio" : "Retorno") + ".xml";
}

std::string TnXMLeSocial::Exportar(int tipo) const {
  const std::string pasta = Pasta();
  // The folder is made when the first file needs it, so a company with nothing to write gets none.
  if (!pl::PastaExiste(pasta)) pl::CriarPasta(pasta);
  const std::string arquivo = pl::JuntarCaminho(pasta, NomeArquivo(tipo));
  GravarArquivo(arquivo, ConteudoArquivoXMLeSocial(tipo == 1 ? XMLEnvio : XMLRetorno));
  return arquivo;
}

// Walks the same dataset up to three times: to decide and count, to find the last transaction
// written per company, and to write. Deciding first lets the later passes and the failure message
// rely on complete figures.
int TnMoxOExportarXMLeSocial::Executar() {
  pl::TTransacaoRO ro;
  auto progresso = std::make_unique<pl::TnFraProgresso>();
  progresso->MostrarSimples();
  // The left join keeps transactions that have no row in eSocialXML, so they can be counted as
  // left out instead of vanishing.
  std::string sql =
      "Select T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, X.XML, X.XMLRETORNO, T.EVENTO, T.STATUS From "
      "eSocialtransacao "
      "T Left Join "
      "eSocialXML X on X.CODIGOEMPRESA = T.CODIGOEMPRESA and X.CODIGOESOCIALTRANSACAO = "
      "T.CODIGOESOCIALTRANSACAO "
      "where 1 = 1";
  if (FParams.TemEmpresas()) sql += pl::FilterInterval("T.CODIGOEMPRESA", FParams.FEmpresas);
  if (FParams.TemEventos()) sql += " AND T.EVENTO IN " + ListaEventos(FParams.FEventos);
  sql += " ORDER BY T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO";
  auto ds = pl::ExecutarSQL(sql);
  // Cleared on each run, so the summaries of a second run do not add to those of the first.
  FDeixadas.clear();
  FRecusadas.clear();
  FSemRetorno = 0;
  // Why each transaction's file to send is left out (nullptr: written); a
  // transaction with no document stored (imported as processed) is counted
  // too, never written empty.
  std::vector<const char*> motivos;
  int aEnviar = 0, comRetorno = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Stays nullptr when only returns are asked for, as the status has no say in whether a return
    // is exported.
    const char* m = nullptr;
    if (FParams.FTipoXml == 1 || FParams.FTipoXml == 3) {
      m = MotivoForaDoEnvio(ds->Fields(0)->AsInteger(), ds->Fields(1)->AsLargeInt(),
                            pl::Trim(ds->Fields(4)->AsString()), ds->Fields(5)->AsInteger());
      // The status comes first: an excluded transaction without a document is reported as
      // excluded.
      if (m == nullptr && ds->Fields(2)->IsNull()) m = "sem XML de envio guardado";
    }
    motivos.push_back(m);
    // Compares addresses, which works because both sides come from the same array.
    if (m == kRecusadaSemSucessora)
      FRecusadas.emplace_back(pl::Trim(ds->Fields(4)->AsString()), ds->Fields(1)->AsLargeInt());
    if (m == nullptr) ++aEnviar;
    if (!ds->Fields(3)->IsNull()) ++comRetorno;
  }
  // Asked by event types, the pending transactions of the other events that
  // come before the last one written (an S-1010 a generation recorded for a
  // new rubric, a reopening, an exclusion) and not in the folder yet are
  // named: eSocial takes the events in transaction order, and would refuse
  // the folder sent without them.
  FAnteriores.clear();
  // Without an event filter the pending transactions of the chosen companies are already in the
  // selection, so there are no others to look for.
  if (FParams.TemEventos() && (FParams.FTipoXml == 1 || FParams.FTipoXml == 3)) {
    std::map<int, std::int64_t> ultima;  // company -> its last transaction written
    std::size_t linha = 0;
    for (ds->First(); !ds->Eof(); ds->Next(), ++linha)
      if (motivos[linha] == nullptr) {
        // A company not yet in the map starts at 0, below any positive code. With 7 and 12 to be
        // written it ends at 12, and the search below looks at codes under 12. A company with
        // nothing to send is not searched at all.
        std::int64_t& u = ultima[ds->Fields(0)->AsInteger()];
        u = std::max(u, ds->Fields(1)->AsLargeInt());
      }
    for (const auto& [empresa, codigo] : ultima) {
      auto outros = pl::ExecutarSQL(
          "SELECT T.CODIGOESOCIALTRANSACAO, T.EVENTO, T.STATUS FROM ESOCIALTRANSACAO T JOIN ESOCIALXML X ON "
          "X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
          "T.CODIGOEMPRESA = :E AND T.CODIGOESOCIALTRANSACAO < :C AND T.EVENTO LIKE 'S-%' AND X.XML IS NOT "
          "NULL "
          "AND T.EVENTO NOT IN " +
              ListaEventos(FParams.FEventos) + " ORDER BY T.CODIGOESOCIALTRANSACAO",
          pl::VarArrayOf({empresa, static_cast<long long>(codigo)}));
      for (outros->First(); !outros->Eof(); outros->Next()) {
        const std::string evento = pl::Trim(outros->Fields(1)->AsString());
        // The same test as for the exported rows, so "pending" means the same thing in the warning
        // and in the export.
        if (MotivoForaDoEnvio(empresa, outros->Fields(0)->AsLargeInt(), evento,
                              outros->Fields(2)->AsInteger()) != nullptr)
          continue;
        // one an earlier export wrote into the folder is in it
        TnXMLeSocial x;
        // Only the fields that Pasta and NomeArquivo read are filled in; this object is never
        // exported.
        x.CodigoEmpresa = empresa;
        x.CodigoeSocialTransacao = outros->Fields(0)->AsLargeInt();
        x.Evento = evento;
        x.PastaDestino = FParams.FPastaDestino;
        if (!std::filesystem::exists(pl::JuntarCaminho(x.Pasta(), x.NomeArquivo(1))))
          FAnteriores[evento].push_back(x.CodigoeSocialTransacao);
      }
    }
  }
  progresso->ConfigurarProgressoTotal(*ds, "Exportando XMLs...");
  int arquivos = 0;
  const std::string& pasta = FParams.FPastaDestino;
  // What a stop leaves: the files written before it stay, and say so.
  auto interrompido = [&] {
    // The count is read through the reference when the stop comes, not when the lambda is made.
    // With no file written there is nothing to report.
    if (arquivos > 0)
      pl::InformarTrabalhoMantido(std::to_string(arquivos) +
                                  (arquivos == 1 ? " arquivo XML exportado antes da interrupção permanece"
                                                 : " arquivos XML exportados antes da interrupção permanecem") +
                                  " em " + pasta + "; as demais transações não foram exportadas.");
  };
  try {
    std::size_t linha = 0;
    for (ds->First(); !ds->Eof(); ds->Next(), ++linha) {
      // Asked before a transaction is begun, so a stop noticed here does not part its sent file
      // from its return.
      pl::VerificarInterrupcao();
      TnXMLeSocial x;
      x.CodigoEmpresa = ds->Fields(0)->AsInteger();
      x.CodigoeSocialTransacao = ds->Fields(1)->AsLargeInt();
      x.XMLEnvio = pl::DescompactarXML(ds->Fields(2)->IsNull() ? std::string() : ds->Fields(2)->AsString());
      x.XMLRetorno = pl::DescompactarXML(ds->Fields(3)->IsNull() ? std::string() : ds->Fields(3)->AsString());
      x.Evento = ds->Fields(4)->AsString();
      x.PastaDestino = FParams.FPastaDestino;
      if (FParams.FTipoXml == 1 || FParams.FTipoXml == 3) {
        // linha must advance with every row, as in the first pass; a row skipped without counting
        // it would give the following ones the wrong reason.
        if (const char* motivo = motivos[linha]; motivo != nullptr) {
          // The key is a std::string, so here reasons are grouped by their text.
          ++FDeixadas[motivo];
        } else {
          x.Exportar(1);
          ++arquivos;
        }
      }
      // Does not depend on the reason above: with both kinds asked for, a processed transaction is
      // counted as left out of the sending files and still gets its return file.
      if (FParams.FTipoXml == 2 || FParams.FTipoXml == 3) {
        // No return stored (not sent, or its answer not read): no file.
        if (pl::Trim(x.XMLRetorno).empty()) {
          ++FSemRetorno;
        } else {
          x.Exportar(2);
          ++arquivos;
        }
      }
      if (AoExportarTransacao) AoExportarTransacao(arquivos);
      progresso->IncProgressoTotal();
    }
  } catch (const pl::EAbort&) {
    // A stop is passed on as the same EAbort, after the files that stay have been reported; it
    // does not get the failure text below.
    interrompido();
    throw;
  } catch (const std::exception& e) {
    // A failure half-way (a full disk): the files already written stay, and
    // the message says how many of how many and where.
    if (arquivos == 0) throw;
    // Adds up only the kinds asked for. With both, 10 documents to send and 4 returns make 14, and
    // a failure after three files says "3 de 14". aEnviar is left out for returns alone, where the
    // first pass counted every row.
    const int total = (FParams.FTipoXml == 1 || FParams.FTipoXml == 3 ? aEnviar : 0) +
                      (FParams.FTipoXml == 2 || FParams.FTipoXml == 3 ? comRetorno : 0);
    throw pl::Exception(std::string(e.what()) + " " + std::to_string(arquivos) + " de " + std::to_string(total) +
                        " arquivos XML gravados permanecem em " + pasta +
                        "; os das demais transações não foram gravados.");
  }
  // Reached only when all rows were handled; a stop or failure leaves through the handlers above.
  ro.Commit();
  return arquivos;
}

}  // namespace staffdesk
