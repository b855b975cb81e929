#include "staffdesk/esocial/nMoxOExportarXMLeSocial.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/core/ArquivoSeguro.h"
#include "platform/core/Cp1252.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/FileUtils.h"
#include "platform/ledger/eSocialEnums.h"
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
    if (e.empty()) continue;
    bool valido = e.size() == 6 && e[0] == 'S' && e[1] == '-';
    for (std::size_t i = 2; valido && i < e.size(); ++i) valido = std::isdigit(static_cast<unsigned char>(e[i])) != 0;
    if (!valido) throw pl::Exception("Evento inválido: " + e);
    lista += (lista.empty() ? "" : ", ") + pl::ValorParaSQL(pl::Variant(e));
  }
  return "(" + lista + ")";
}

// The encoding a document's declaration names, upper-cased ("" when none).
std::string CodificacaoDeclarada(const std::string& xml) {
  if (xml.rfind("<?xml", 0) != 0) return {};
  const std::size_t fim = xml.find("?>");
  const std::string decl = xml.substr(0, fim);
  const std::size_t p = decl.find("encoding");
  if (p == std::string::npos) return {};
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

}  // namespace

TnParamsExportarXMLeSocial::TnParamsExportarXMLeSocial(const std::function<std::string(const char*)>& param) {
  FEmpresas = pl::Trim(param("pEmpresas"));
  const std::string tipo = pl::Trim(param("pTipoXml"));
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
    if (f > ini && xml[f - 1] == '\r') --f;
    r.append(xml, ini, f - ini);
    r += "\r\n";
    ini = fim + 1;
  }
  const std::string cod = CodificacaoDeclarada(xml);
  if (cod == "WINDOWS-1252" || cod == "ISO-8859-1" || cod == "LATIN1") return pl::Utf8ToCp1252(r);
  return r;
}

std::string TnXMLeSocial::Pasta() const {
  return pl::JuntarCaminho(PastaDestino, "Empresa_" + pl::nFormatStr("0000", CodigoEmpresa));
}

std::string TnXMLeSocial::NomeArquivo(int tipo) const {
  return pl::RemoverBarraContraBarraString(pl::Trim(Evento)) + "_" + pl::nFormatStr("0000", CodigoEmpresa) + "_" +
         pl::nFormatStr("000000000000", CodigoeSocialTransacao) + "_" + (tipo == 1 ? "Envio" : "Retorno") + ".xml";
}

std::string TnXMLeSocial::Exportar(int tipo) const {
  const std::string pasta = Pasta();
  if (!pl::PastaExiste(pasta)) pl::CriarPasta(pasta);
  const std::string arquivo = pl::JuntarCaminho(pasta, NomeArquivo(tipo));
  GravarArquivo(arquivo, ConteudoArquivoXMLeSocial(tipo == 1 ? XMLEnvio : XMLRetorno));
  return arquivo;
}

int TnMoxOExportarXMLeSocial::Executar() {
  pl::TTransacaoRO ro;
  auto progresso = std::make_unique<pl::TnFraProgresso>();
  progresso->MostrarSimples();
  std::string sql =
      "Select T.CODIGOEMPRESA, T.CODIGOESOCIALTRANSACAO, X.XML, X.XMLRETORNO, T.EVENTO From eSocialtransacao "
      "T Join "
      "eSocialXML X on X.CODIGOEMPRESA = T.CODIGOEMPRESA and X.CODIGOESOCIALTRANSACAO = "
      "T.CODIGOESOCIALTRANSACAO "
      "where not X.XML is null"
      // a transaction replaced by a later one of the same key is never sent
      " and T.STATUS <> " +
      pl::TneSocialStatusTransacaoEnum::ValorParaSQL(pl::TneSocialStatusTransacao::nstSubstituida);
  if (FParams.TemEmpresas()) sql += pl::FilterInterval("T.CODIGOEMPRESA", FParams.FEmpresas);
  if (FParams.TemEventos()) sql += " AND T.EVENTO IN " + ListaEventos(FParams.FEventos);
  auto ds = pl::ExecutarSQL(sql);
  progresso->ConfigurarProgressoTotal(*ds, "Exportando XMLs...");
  int arquivos = 0;
  const std::string& pasta = FParams.FPastaDestino;
  // What a stop leaves: the files written before it stay, and say so.
  auto interrompido = [&] {
    if (arquivos > 0)
      pl::InformarTrabalhoMantido(std::to_string(arquivos) +
                                  (arquivos == 1 ? " arquivo XML exportado antes da interrupção permanece"
                                                 : " arquivos XML exportados antes da interrupção permanecem") +
                                  " em " + pasta + "; as demais transações não foram exportadas.");
  };
  try {
  for (ds->First(); !ds->Eof(); ds->Next()) {
    pl::VerificarInterrupcao();
    TnXMLeSocial x;
    x.CodigoEmpresa = ds->Fields(0)->AsInteger();
    x.CodigoeSocialTransacao = ds->Fields(1)->AsLargeInt();
    x.XMLEnvio = pl::DescompactarXML(ds->Fields(2)->IsNull() ? std::string() : ds->Fields(2)->AsString());
    x.XMLRetorno = pl::DescompactarXML(ds->Fields(3)->IsNull() ? std::string() : ds->Fields(3)->AsString());
    x.Evento = ds->Fields(4)->AsString();
    x.PastaDestino = FParams.FPastaDestino;
    if (FParams.FTipoXml == 1 || FParams.FTipoXml == 3) {
      x.Exportar(1);
      ++arquivos;
    }
    if (FParams.FTipoXml == 2 || FParams.FTipoXml == 3) {
      x.Exportar(2);
      ++arquivos;
    }
    if (AoExportarTransacao) AoExportarTransacao(arquivos);
    progresso->IncProgressoTotal();
  }
  } catch (const pl::EAbort&) {
    interrompido();
    throw;
  } catch (const std::exception& e) {
    // A failure half-way (a full disk): the files already written stay, and
    // the message says how many of how many and where.
    if (arquivos == 0) throw;
    const int porTransacao = FParams.FTipoXml == 3 ? 2 : (FParams.FTipoXml == 1 || FParams.FTipoXml == 2 ? 1 : 0);
    const int total = ds->RecordCount() * porTransacao;
    throw pl::Exception(std::string(e.what()) + " " + std::to_string(arquivos) + " de " + std::to_string(total) +
                        " arquivos XML gravados permanecem em " + pasta +
                        "; os das demais transações não foram gravados.");
  }
  ro.Commit();
  return arquivos;
}

}  // namespace staffdesk
