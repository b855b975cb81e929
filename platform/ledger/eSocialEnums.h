#pragma once
// The eSocial enumerations: events, layout versions, transaction statuses,
// operations and environments, with their stored numbers and names.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/EnumTipo.h"

namespace pl {

// eSocial events in the order of the event list. The stored value is the
// event number (2200 for S-2200); name kind 1 is the code ("S-2200").
// clang-format off
enum class TneSocialEvento : std::uint8_t {
  neNenhum,  // 0: no event
  neS1000, neS1005, neS1010, neS1020, neS1030, neS1035, neS1040, neS1050, neS1060, neS1070, neS1080,  // 1-11
  neS1200, neS1202, neS1207, neS1210, neS1250, neS1260, neS1270, neS1280, neS1295, neS1298, neS1299,  // 12-22
  neS1300,                                                                                            // 23
  neS2100, neS2190, neS2200, neS2205, neS2206, neS2210, neS2220, neS2221, neS2230, neS2240,           // 24-33
  neS2241, neS2250, neS2260, neS2298, neS2299, neS2300, neS2306, neS2399,                             // 34-41
  neS2400, neS2405, neS2410, neS2416, neS2418, neS2420, neS2500, neS2501,                             // 42-49
  neS3000, neS3500,                                                                                   // 50-51
  neS5001, neS5002, neS5003, neS5011, neS5012, neS5013,                                               // 52-57
  neS8200, neS8299,                                                                                   // 58-59
};
// clang-format on
struct TneSocialEventoEnum : TnEnumTipo<TneSocialEvento, TneSocialEventoEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<int>& GetArrayValues();
  static const std::vector<std::string>& GetArrayNames();
};

// Layout versions, by the ordinals the stored files and tables use. The
// stored value is the ordinal; name kind 1 is the version text of the
// layout's XML namespace ("v_S_01_03_00"); the description is the version
// as people write it ("S-1.3").
enum class TneSocialVersaoLeiaute : std::uint8_t {
  nvlNenhuma,     // 0
  nvl02_02,       // 1: 2.2
  nvl02_03,       // 2: 2.3
  nvl02_04_00,    // 3: 2.4.00
  nvl02_04_02,    // 4: 2.4.02
  nvl02_05_00,    // 5: 2.5.00
  nvl02_05_00NT,  // 6: 2.5.00 with technical note
  nvlS01_00,      // 7: S-1.0
  nvlS01_00NT,    // 8: S-1.0 with technical note
  nvlS01_01,      // 9: S-1.1
  nvl02_04_01,    // 10: 2.4.01
  nvlS01_02,      // 11: S-1.2
  nvlS01_03,      // 12: S-1.3
};
struct TneSocialVersaoLeiauteEnum : TnEnumTipo<TneSocialVersaoLeiaute, TneSocialVersaoLeiauteEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<std::string>& GetArrayNames();
  static const std::vector<std::string>& GetArrayDescription();
};
// The place of a version in time (2.4.01 comes between 2.4.00 and 2.4.02
// although its ordinal is later); comparisons of versions use it.
int OrdemVersaoLeiaute(TneSocialVersaoLeiaute v);
// True from S-1.0 on (the simplified layout).
bool EhLeiauteSimplificado(TneSocialVersaoLeiaute v);

// Status of a transaction (ESOCIALTRANSACAO.STATUS), stored as the ordinal.
// clang-format off
enum class TneSocialStatusTransacao : std::uint8_t {
  nstAgendada, nstSobDemanda, nstReagendada, nstRejeitada, nstValidada, nstSubstituida, nstPendenteCadastros,
  nstEmLote, nstProcessado, nstExcluida, nstRejeitadaDuplicidade, nstRejeitadaIntervencao, nstAgendadaFalhaComunicacao,
  nstExcluidaNaoProcessada, nstErroDesconhecidoServidor, nstProcessadoAdvertencia,
};
// clang-format on
struct TneSocialStatusTransacaoEnum : TnEnumTipo<TneSocialStatusTransacao, TneSocialStatusTransacaoEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<std::string>& GetArrayNames();
};
// The statuses that count as processed by eSocial (8 and 15).
const std::vector<TneSocialStatusTransacao>& StatusProcessados();

// Operation of a transaction (ESOCIALTRANSACAO.OPERACAO): 1 inclusion,
// 2 alteration, 3 exclusion, 4 rectification, 5 initial load, 6 batch.
enum class TneSocialTipoOperacao : std::uint8_t {
  ntoNenhuma,
  ntoInclusao,
  ntoAlteracao,
  ntoExclusao,
  ntoRetificacao,
  ntoCargaInicial,
  ntoEnvioLote
};
struct TneSocialTipoOperacaoEnum : TnEnumTipo<TneSocialTipoOperacao, TneSocialTipoOperacaoEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<std::string>& GetArrayNames();
};

// eSocial environment, stored as its number: 1 production, 2 restricted
// production.
enum class TneSocialTipoAmbiente : std::uint8_t { ntaNenhum, ntaProducao, ntaProducaoRestrita };
struct TneSocialTipoAmbienteEnum : TnEnumTipo<TneSocialTipoAmbiente, TneSocialTipoAmbienteEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<std::string>& GetArrayNames();
};

// eSocial phasing of a company (ESOCIALCFG.FASEAMENTO), stored as its number:
// the implementation group and the variant of its calendar. Groups 1 to 3
// are private employers (1 the largest, 3 Simples, individual employers and
// non-profit bodies); group 4 the public bodies.
enum class TneSocialFaseamento : std::uint8_t {
  nfNenhum,          // 0: none configured
  nfGrupo1,          // 1
  nfGrupo2,          // 2
  nfGrupo3,          // 3
  nfGrupo4,          // 4
  nfGrupo2Opcional,  // 5: group 2, calendar taken by option
  nfGrupo4Opcional,  // 6
  nfGrupo4Federal,   // 7
  nfGrupo3Opcional,  // 8
  nfGrupo3PessoaFisica  // 9
};
struct TneSocialFaseamentoEnum : TnEnumTipo<TneSocialFaseamento, TneSocialFaseamentoEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<std::string>& GetArrayNames();
  using TnEnumTipo<TneSocialFaseamento, TneSocialFaseamentoEnum>::GetName;
  // The display name of a stored code ("Grupo 2" for code 5, its group's
  // calendar); "Grupo N" for a code outside the enumeration.
  static std::string GetName(int faseamento);
  // The implementation group (1 to 4) of a member; 0 for nfNenhum.
  static int Grupo(TneSocialFaseamento f);
  // The members of the given groups, in code order.
  static std::vector<TneSocialFaseamento> DosGrupos(std::initializer_list<int> grupos);
  // The stored codes of the members of the given groups as an SQL list: "(1, 2, 5)".
  static std::string ListaSQL(std::initializer_list<int> grupos);
  // Why a typed phasing code is no eSocial phasing ("" when it is one, or
  // empty): the phasing picks the companies of a group, and a code no group
  // has would pick none, or the wrong ones.
  static std::string MotivoCodigoInvalido(const std::string& digitado);
};

}  // namespace pl
