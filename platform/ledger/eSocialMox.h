#pragma once
// The process-wide eSocial object: the companies' eSocial configuration and
// the layout version each reports under.
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {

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
};

class TnESocial {
 public:
  // The configuration in force today. With `recarregar` it is read from the
  // database (and kept); without, the one kept since the last read is given.
  TeSocialCFGEmpresa PegarCFGEmpresa(int empresa, bool recarregar = true);
  // The configuration in force at a date (always read).
  TeSocialCFGEmpresa PegarCFGEmpresa(int empresa, TDateTime data);
  // True when the company's phasing in force at the date belongs to
  // implementation group 1 or 2.
  bool EhFaseamentoEmpresaGrupo1Ou2(int empresa, TDateTime data);
  // True for a table of the eSocial machinery itself (its transactions,
  // their data, phasing and configuration). Substituto: the tables whose
  // name begins with "ESOCIAL", until the machinery's own list exists.
  bool TabelaDeAgendamento(std::string_view tabela) const;
  // True for a table that only links two registers (a schedule to the
  // companies that use it). Substituto: a fixed list of this schema's.
  bool TabelaAssociativa(std::string_view tabela) const;

  // Forgets the configurations kept (eSocialCfg().AtualizarEmpresas()).
  void AtualizarEmpresas();

  // The layout the company reports under today: its own version, or the
  // system option (OPCAOSISTEMA) when its own is 0; nvlNenhuma for a company
  // without configuration.
  TneSocialVersaoLeiaute VersaoLeiauteEmpresa(int empresa);
  // True when the company reports under `versao` or a later layout.
  bool ConferirVersaoLeiaute(int empresa, TneSocialVersaoLeiaute versao);

 private:
  std::mutex mutex_;
  std::map<int, TeSocialCFGEmpresa> cache_;
};

// The process's eSocial object; never null.
TnESocial& eSocialMox();
// The same object, by the name the configuration screens use.
inline TnESocial& eSocialCfg() { return eSocialMox(); }

inline bool ConferirVersaoLeiaute(int empresa, TneSocialVersaoLeiaute versao) {
  return eSocialMox().ConferirVersaoLeiaute(empresa, versao);
}

}  // namespace pl
