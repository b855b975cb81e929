#pragma once
// Export of the stored eSocial XML (sent and returned) of chosen companies
// and events to files: one folder per company ("Empresa_0007"), one file per
// transaction and kind ("S-1200_0007_000000012345_Envio.xml"; the twelve
// digits, the transaction's code, give the order eSocial takes them in).
// The files to send of chosen events name the pending transactions of other
// events recorded before them, which eSocial needs first.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace staffdesk {

// The export's parameters, read once from the panel (by alias).
class TnParamsExportarXMLeSocial {
 public:
  explicit TnParamsExportarXMLeSocial(const std::function<std::string(const char*)>& param);
  bool TemEmpresas() const { return !FEmpresas.empty(); }
  bool TemEventos() const { return !FEventos.empty(); }

  std::string FEmpresas;
  int FTipoXml = 0;  // 1 sent, 2 returned, 3 both
  std::string FEventos;
  std::string FPastaDestino;
};

// One transaction's documents and where they go.
class TnXMLeSocial {
 public:
  int CodigoEmpresa = 0;
  std::int64_t CodigoeSocialTransacao = 0;
  std::string PastaDestino;
  std::string XMLEnvio;
  std::string XMLRetorno;
  std::string Evento;

  // Writes the sent (1) or the returned (2) document; the file replaces an
  // earlier one of the same name. Returns the file's path.
  std::string Exportar(int tipo) const;
  // The company's folder and the file's name.
  std::string Pasta() const;
  std::string NomeArquivo(int tipo) const;
};

// The document as the file holds it: its lines ended by CR LF (also the
// last), in the encoding its XML declaration names (UTF-8 when it names
// none), with no byte-order mark.
std::string ConteudoArquivoXMLeSocial(const std::string& xml);

// Why a transaction's file to send is not written (nullptr: it is still to
// be sent): processed, excluded, replaced, sent and waiting for its return,
// or refused by eSocial (sent again as it stands it would be refused again;
// its generation records it again in its place).
const char* MotivoForaDoEnvio(int empresa, std::int64_t transacao, const std::string& evento, int status);

class TnMoxOExportarXMLeSocial {
 public:
  explicit TnMoxOExportarXMLeSocial(const TnParamsExportarXMLeSocial& params) : FParams(params) {}
  // The files written. A stop asked for (Ctrl+C, SIGTERM) is honoured
  // between transactions: EAbort, the files written so far kept and named
  // for the closing message (pl::InformarTrabalhoMantido). A failure
  // half-way (a full disk) raises saying how many of the files were written
  // and stay in the folder.
  int Executar();
  // Tests: called after each transaction's files are written (the files so
  // far), where a signal would arrive between two transactions.
  static inline std::function<void(int)> AoExportarTransacao;
  // What the last run left out of the files to send, by reason ("" when
  // nothing was).
  std::string ResumoDeixadas() const;
  // The transactions of the last run whose return file was not written
  // because no return is stored ("" when none).
  std::string ResumoSemRetorno() const;
  // The pending transactions of events not asked for that come before the
  // last one the run wrote to send, by event ("" when none): those the
  // exported events need before them (the employer and its tables, a
  // reopening, an exclusion, an admission), and the others.
  std::string ResumoAnteriores() const;
  std::string ResumoAnterioresIndependentes() const;
  // The transactions eSocial refused that the last run left out and no
  // transaction has replaced yet, named ("" when none).
  std::string ResumoRecusadas() const;

 private:
  const TnParamsExportarXMLeSocial& FParams;
  std::map<std::string, int> FDeixadas;
  std::map<std::string, std::vector<std::int64_t>> FAnteriores;
  std::vector<std::pair<std::string, std::int64_t>> FRecusadas;  // event, transaction
  int FSemRetorno = 0;
};

}  // namespace staffdesk
