#pragma once
// eSocial utilities: the stored (compressed) form of event XML, and the
// open/closed state of a company's assessment periods.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {

class TnClientDataSet;

// Assessment period indicator (INDAPURACAO).
enum TnIndApuracao : int { niaMensal = 1, niaAnual = 2 };

// The state of one assessment period of a company.
struct TEstadoPeriodoeSocial {
  bool fechado = false;
  std::int64_t transacaoFechamento = 0;  // the S-1299 that closes it; 0 when open
  TDateTime inicio = 0, fim = 0;         // the dates the period covers
};

class TneSocialUtil {
 public:
  // The XML text of a stored XML column: a zlib (or gzip) stream is
  // expanded, a text that is already XML is returned as it stands, an empty
  // value gives "". A damaged stream raises.
  static std::string DescompactarXML(std::string_view armazenado);
  // The stored form of an XML text (a zlib stream).
  static std::string CompactarXML(std::string_view xml);

  // The period of the date (its month for indicator 1, its year for 2) is
  // closed while the company's latest processed S-1299 of that period has no
  // processed S-1298 of the period after it. Raises for another indicator.
  static TEstadoPeriodoeSocial EstadoPeriodoApuracao(int empresa, TDateTime data, int indApuracao);
  // The last argument is kept for the callers' sake.
  static bool PeriodoApuracaoeSocialEstaAberto(int empresa, TDateTime data, int indApuracao, bool = true);
  static bool VerificarPeriodoApuracaoESocialFechado(int empresa, TDateTime data, int indApuracao);
  // Raises, naming company and period, when the period is closed; the further
  // arguments are kept for the callers' sake.
  static void ValidarPeriodoApuracaoeSocial(int empresa, TDateTime data, int indApuracao, bool = false,
                                            int = 0, int = 0, std::string_view = {});
  // The age in whole years from which the company must inform the CPF of a
  // dependant or beneficiary. Substituto: the company setting of the dependants' age limit, not registered —
  // eSocial's rule of 8 years for every company.
  static int IdadeObrigatoriaCPFDependente(int empresa);

  // The table events (S-1000 to S-1080).
  static bool EhEventoTabela(std::string_view evento);
  // The company reports under the simplified layout S-1.0 or a later one.
  static bool EhLeiauteSimplicado01_00_00(int empresa);
  // Substituto: the Federal Revenue's mark of a closed CNPJ — no company carries it, so none is skipped.
  static bool EsocialEmpresaKivBaixaCnpj(int empresa);
  // Another contract of the company (or its preliminary registration) uses
  // the eSocial registration number.
  static bool ExisteMatriculaeSocial(int empresa, std::string_view matricula, int contratoIgnorar = 0);
  // "S-1200" of the event.
  static std::string PegarNomeEvento(TneSocialEvento evento);
  static std::string PegarCPF(int empresa, int contrato);
  static std::string PegarMatriculaeSocial(int empresa, int contrato, std::string_view cpf);
  static std::string PegarTabelaeSocialDados(std::string_view evento);
  // The newest transmitted (statuses 7, 8, 15) rectification in the chain
  // that starts at the transaction, or the transaction itself.
  static std::int64_t BuscarUltimaTransacaoRetificada(int empresa, std::int64_t transacao);
  // Removes a transaction that was not sent (statuses 0, 1, 3, 6) with its
  // data row, XML and return rows; raises for any other status.
  static void ExcluirTransacao(int empresa, std::int64_t transacao);
  // Checks the rows of a company selection (columns CODIGOEMPRESA,
  // NOMEEMPRESA, FASEAMENTO and DATAENVIOPERIODICOS) against the phasing
  // calendar for the event type: raises for the first company whose sending
  // date is still ahead, naming it and its phasing group. Leaves the dataset
  // on its first row.
  static void ValidarDataEnvioFaseamento(TnClientDataSet& empresas, int tipoEvento);

  // --- the import of event XMLs ---
  // The first date-time from which the event may be sent, stored as the
  // start of a new transaction: the moment given (an imported event counts
  // as sendable at once).
  static TDateTime PegarProximaDataInicialEnvio(int empresa, TDateTime dataHora, std::string_view evento);
  // The XML without its XML-DSig Signature elements, wherever they stand
  // (removed as elements; the rest of the text kept). A document that is not
  // well-formed, or that declares a DOCTYPE, raises.
  static std::string GetXMLSemTagAssinatura(std::string_view xml);
  // The two values count as equal for an automatic relation: neither is
  // null, and numbers are equal by value, texts once trimmed, without
  // accents and letter case.
  static bool CompararCamposRelacAutomatico(const TnClientDataSet& a, std::string_view campoA,
                                            const TnClientDataSet& b, std::string_view campoB);
  // Substituto: the company setting of the imported admissions' schedule — the setting
  // "EscalaImportacaoeSocial"; raises when it is not set.
  static int GetEscalaImportacaoeSocial();
  // The next free contract code of the company, among the contracts and the
  // pre-admissions.
  static int PegarProximoCodigoFuncContr(int empresa);
  // The payroll kinship code (PARENTESCO) of an eSocial dependant type; ""
  // for a type without one.
  static std::string PegarParentescoXML(int tipoDependente);
};

// eSocial codes to the payroll's codes.
class TnESocialTrabalhadorBaseDePara {
 public:
  // Race/colour 1..6 to the RAIS code kept by the payroll; any other value
  // raises "O valor para raça/cor não foi encontrado!".
  int RacaCorDeParaTovaris(int racaCor) const;
  // Substituto: the platform's marital-status table — the payroll keeps eSocial's codes (1 to 5); any other
  // value gives 0 (not informed).
  int EstadoCivilDeParaTovaris(int estadoCivil) const;
};
class TnESocialRemuneracaoBaseDePara {
 public:
  // Salary unit (undSalFixo 1 hour ... 7 not applicable) to the payroll's
  // salary type; any other value raises.
  int UndSalFixoDeParaTovaris(int undSalFixo) const;
};
class TnMoxeSocialexMedOcupDePara {
 public:
  // Exam type (tpExameOcup 0, 1, 2, 3, 4, 9) to the payroll's exam type
  // (EXAMEMEDICO.TIPOEXAMEMED); -1 for any other value (no exam kind).
  int TipoExameMedDeParaTovaris(int tpExameOcup) const;
};

inline std::string DescompactarXML(std::string_view armazenado) {
  return TneSocialUtil::DescompactarXML(armazenado);
}
inline std::string CompactarXML(std::string_view xml) { return TneSocialUtil::CompactarXML(xml); }
inline bool PeriodoApuracaoeSocialEstaAberto(int empresa, TDateTime data, int indApuracao, bool flag = true) {
  return TneSocialUtil::PeriodoApuracaoeSocialEstaAberto(empresa, data, indApuracao, flag);
}
// The command that reopens the companies' eSocial apuração of the
// competence (12981 the monthly one, 12982 the annual one of the 13th), as
// printed for the clerk to run: "TnMoxDPeSocialGerarEventosAberturaFechamento
// pTipoEvento=1 pCompetIni=mm/aaaa pEventoInicialPeriodico=12981 pEmpresas=N".
std::string ComandoReaberturaApuracaoeSocial(const std::vector<int>& empresas, TDateTime compet,
                                             int indApuracao);
inline bool VerificarPeriodoApuracaoESocialFechado(int empresa, TDateTime data, int indApuracao) {
  return TneSocialUtil::VerificarPeriodoApuracaoESocialFechado(empresa, data, indApuracao);
}
inline void ValidarPeriodoApuracaoeSocial(int empresa, TDateTime data, int indApuracao, bool flag = false,
                                          int codigoEmpresa = 0, int codigoPerCalculo = 0,
                                          std::string_view funcs = {}) {
  TneSocialUtil::ValidarPeriodoApuracaoeSocial(empresa, data, indApuracao, flag, codigoEmpresa,
                                               codigoPerCalculo, funcs);
}

}  // namespace pl
