#pragma once
// The process-wide eSocial object: the companies' eSocial configuration and
// the layout version each reports under.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialGravacao.h"

namespace pl {

class TnClientDataSet;

// The ESOCIALCFG row of a company in force at a date.
struct TeSocialCFGEmpresa {
  bool Existe = false;  // false: the company has no configuration in force (every field 0 or "")
  int CodigoEmpresa = 0;
  TDateTime DataInicial = 0;
  int TipoAmbiente = 0;   // TneSocialTipoAmbiente: 1 production, 2 restricted production
  int Faseamento = 0;     // phasing group
  int ClassifTrib = 0;    // tax classification
  int IndOpcCP = 0;       // 1 contribution on the commercialisation of production, 2 on the payroll
  int DesoneraFolha = 0;  // DESNONERAFOLHA: 1 payroll relief
  int IndTribFolhaPIS = 0;
  int IndCooperativa = 0;
  int IndConstrutora = 0;
  int VersaoLeiauteeSocial = 0;  // stored layout version; 0 follows the system option
  std::string Matriz;            // '1' head office
  std::string GerouIniciais;     // phasing level loaded, "0" none
  int BloqueioeSocial = 0;
  // The company's other-entity rates are read from the FPAS table's kind 1.
  bool UtilizaFPASTipo1 = false;
};

// An event of the eSocial machinery, as TnESocial::Evento gives it.
class TnEventoeSocial {
 public:
  explicit TnEventoeSocial(std::string evento) : evento_(std::move(evento)) {}
  const std::string& Nome() const { return evento_; }
  // Reads a stored transaction of the event and fills its start of
  // validity (DATAINICIOVALIDADE) from its date when it has none; raises
  // when the transaction is not one of this event.
  void CarregarDadosArquivo(int empresa, std::int64_t transacao);
  TDateTime InicioValidade() const { return inicioValidade_; }

 private:
  std::string evento_;
  TDateTime inicioValidade_ = 0;
};

class TnESocial {
 public:
  std::unique_ptr<TnEventoeSocial> Evento(std::string_view evento) const {
    return std::make_unique<TnEventoeSocial>(std::string(evento));
  }
  // A one-row dataset of the values given (a text column per text, an
  // integer, float or date column by the value's kind).
  std::unique_ptr<TnClientDataSet> MontarCDS(const std::vector<std::pair<std::string, Variant>>& campos) const;

  // The configuration in force today. With `recarregar` it is read from the
  // database (and kept); without, the one kept since the last read is given.
  TeSocialCFGEmpresa PegarCFGEmpresa(int empresa, bool recarregar = true);
  // The configuration in force at a date (always read).
  TeSocialCFGEmpresa PegarCFGEmpresa(int empresa, TDateTime data);
  // True when the company's phasing in force at the date belongs to
  // implementation group 1 or 2.
  bool EhFaseamentoEmpresaGrupo1Ou2(int empresa, TDateTime data);
  // True for a table of the eSocial machinery itself (its transactions,
  // their data, phasing and configuration). Substituto: the machinery's own list of eSocial tables — the
  // tables whose name begins with "ESOCIAL".
  bool TabelaDeAgendamento(std::string_view tabela) const;
  // True for a table that only links two registers (a schedule to the
  // companies that use it). Substituto: the machinery's list of event tables — a fixed list of this schema's.
  bool TabelaAssociativa(std::string_view tabela) const;

  // Forgets the configurations kept (eSocialCfg().AtualizarEmpresas()).
  void AtualizarEmpresas();
  // The same for the environment (4: every one) and the companies from
  // `de` to `ate`; every call forgets all companies kept.
  void AtualizarEmpresas(int ambiente, int de, int ate);
  // Counts the reloads (the runs that change eSocial data reload before and
  // after themselves).
  std::uint64_t Recarregamentos() const { return recarregamentos_; }

  // The layout the company reports under, kept until the next reload.
  TneSocialVersaoLeiaute VersaoLeiauteEmpresaCache(int empresa);
  // The employer's inscription in the events: the CNPJ root (8 digits) of
  // the company's first establishment with a CNPJ, or its CPF (11 digits);
  // "" when it has none. Kept until the next reload.
  std::string InscricaoEmpregador(int empresa);

  // Transmission runs under the service monitor (setting
  // "UsarMonitorTransmissaoEventos").
  bool GetUsarMonitorTransmissaoEventos() const;

  // Records one transaction of a table event (S-1000 to S-1080) for the
  // current row of `dados`, inside the caller's transaction, and leaves the
  // dataset on that row. The row's columns become the data of the event;
  // CODIGOEMPRESA is read from it. Returns the transaction's code.
  // This form keeps no data row: the row's values go into the event's XML only.
  std::int64_t GravarOperacao(TnClientDataSet& dados, std::string_view evento, TneSocialTipoOperacao operacao,
                              TDateTime data, std::string_view origem = {});
  // The same, from a row of the register `tabela` ("ESTAB", "OUTRAEMPEMP",
  // "EVENTOEMP", "SERVICOTERCEMPRESA", "LOTACAO", "LOTACAOTRIBUTARIA",
  // "CARGOEMPRESA", "FUNCAOEMPRESA", "HORARIOEMPRESA", "PROCESSOJUDADM"):
  // the event's data row (ESOCIALDADOSS1000 to ...S1080) keeps the row's key
  // in that register. A column DATAESPECIFICAINICIOVALIDADE, else
  // DATAESPECIFICAEVENTO, else DATAINICIOVALIDADE, of the row is the
  // transaction's start of validity. Both forms: a rectification rectifies
  // the transaction of the row's CODIGOESOCIALTRANSACAO, when it has one.
  std::int64_t GravarOperacao(TnClientDataSet& dados, std::string_view tabela, std::string_view evento,
                              TneSocialTipoOperacao operacao, TDateTime data, std::string_view origem = {});
  // A row of `tabela` issued again from the new start of validity its
  // DATAESPECIFICAINICIOVALIDADE carries (GravarOperacao's inclusion),
  // unless its key is in force at eSocial already: an inclusion or
  // alteration of the key that counts and whose validity reaches that start.
  // In force and saying the same from that start, nothing is recorded; an
  // S-1010 in force that says something else there has its validity closed
  // the month before (alteracao with novaValidade) and the inclusion follows
  // from the new start. (Another event in force and changed: the inclusion,
  // as before.) The codes recorded, in order; `vigente` the transaction in
  // force (0: none).
  std::vector<std::int64_t> GravarNovaValidade(TnClientDataSet& dados, std::string_view tabela,
                                               std::string_view evento, TDateTime data,
                                               std::string_view origem, std::int64_t& vigente);
  // Creates the rectifying transaction of a processed one: a new "Agendada"
  // transaction (operation 4) of the same event, date and establishment,
  // whose CODIGOESOCIALTRANSACAORETIF holds `transacao`, with a copy of its
  // data row. Raises when the transaction does not exist or is not
  // processed. The layout argument is kept for the callers' sake.
  std::int64_t RetificarTransacao(int empresa, std::int64_t transacao,
                                  TneSocialVersaoLeiaute = TneSocialVersaoLeiaute::nvlNenhuma,
                                  std::string_view origem = {});
  // The rectification RetificarTransacao records, not recorded yet;
  // SeIgualA is the rectified transaction (nothing recorded when the
  // payroll still says what it said).
  TnTransacaoeSocial MontarRetificacao(int empresa, std::int64_t transacao, std::string_view origem = {});

  // The layout the company reports under today: its own version, or the
  // system option (OPCAOSISTEMA) when its own is 0; nvlNenhuma for a company
  // without configuration.
  TneSocialVersaoLeiaute VersaoLeiauteEmpresa(int empresa);
  // True when the company reports under `versao` or a later layout.
  bool ConferirVersaoLeiaute(int empresa, TneSocialVersaoLeiaute versao);

 private:
  std::mutex mutex_;
  std::map<int, TeSocialCFGEmpresa> cache_;
  std::map<int, TneSocialVersaoLeiaute> versoes_;
  std::map<int, std::string> inscricoes_;
  std::uint64_t recarregamentos_ = 0;
};

// The process's eSocial object; never null.
TnESocial& eSocialMox();
// The same object, by the name the configuration screens use.
inline TnESocial& eSocialCfg() { return eSocialMox(); }

inline bool ConferirVersaoLeiaute(int empresa, TneSocialVersaoLeiaute versao) {
  return eSocialMox().ConferirVersaoLeiaute(empresa, versao);
}

}  // namespace pl
