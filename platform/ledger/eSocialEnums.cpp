/*
 * Holds the text and number tables behind the eSocial enumerations, along with the few rules that
 * depend on them: the ranking of layouts, the grouping of phasing codes and the check of a typed
 * code. The tables of one enumeration are parallel, so the same position in each describes the
 * same member. They are function-local statics, built on first use and returned by reference.
 * Adding or moving a member means changing each table of its enumeration in the same way.
 */
#include "platform/ledger/eSocialEnums.h"

#include <string>

#include "platform/core/StrUtils.h"

namespace pl {

const std::vector<std::string>& TneSocialEventoEnum::GetArrayIdentifiers() {
  static const std::vector<std::string> v{
      "neNenhum", "neS1000", "neS1005", "neS1010", "neS1020", "neS1030", "neS1035", "neS1040", "neS1050",
      "neS1060",  "neS1070", "neS1080", "neS1200", "neS1202", "neS1207", "neS1210", "neS1250", "neS1260",
      "neS1270",  "neS1280", "neS1295", "neS1298", "neS1299", "neS1300", "neS2100", "neS2190", "neS2200",
      "neS2205",  "neS2206", "neS2210", "neS2220", "neS2221", "neS2230", "neS2240", "neS2241", "neS2250",
      "neS2260",  "neS2298", "neS2299", "neS2300", "neS2306", "neS2399", "neS2400", "neS2405", "neS2410",
      "neS2416",  "neS2418", "neS2420", "neS2500", "neS2501", "neS3000", "neS3500", "neS5001", "neS5002",
      "neS5003",  "neS5011", "neS5012", "neS5013", "neS8200", "neS8299"};
  return v;
}

const std::vector<int>& TneSocialEventoEnum::GetArrayValues() {
  // The event number is not its position: neS2200 is entry 26 here, in the identifiers and in the
  // names, with the value 2200.
  static const std::vector<int> v{0,    1000, 1005, 1010, 1020, 1030, 1035, 1040, 1050, 1060, 1070, 1080,
                                  1200, 1202, 1207, 1210, 1250, 1260, 1270, 1280, 1295, 1298, 1299, 1300,
                                  2100, 2190, 2200, 2205, 2206, 2210, 2220, 2221, 2230, 2240, 2241, 2250,
                                  2260, 2298, 2299, 2300, 2306, 2399, 2400, 2405, 2410, 2416, 2418, 2420,
                                  2500, 2501, 3000, 3500, 5001, 5002, 5003, 5011, 5012, 5013, 8200, 8299};
  return v;
}

const std::vector<std::string>& TneSocialEventoEnum::GetArrayNames() {
  static const std::vector<std::string> v{
      "",       "S-1000", "S-1005", "S-1010", "S-1020", "S-1030", "S-1035", "S-1040", "S-1050", "S-1060",
      "S-1070", "S-1080", "S-1200", "S-1202", "S-1207", "S-1210", "S-1250", "S-1260", "S-1270", "S-1280",
      "S-1295", "S-1298", "S-1299", "S-1300", "S-2100", "S-2190", "S-2200", "S-2205", "S-2206", "S-2210",
      "S-2220", "S-2221", "S-2230", "S-2240", "S-2241", "S-2250", "S-2260", "S-2298", "S-2299", "S-2300",
      "S-2306", "S-2399", "S-2400", "S-2405", "S-2410", "S-2416", "S-2418", "S-2420", "S-2500", "S-2501",
      "S-3000", "S-3500", "S-5001", "S-5002", "S-5003", "S-5011", "S-5012", "S-5013", "S-8200", "S-8299"};
  return v;
}

const std::vector<std::string>& TneSocialVersaoLeiauteEnum::GetArrayIdentifiers() {
  // The entries are not in version order: nvl02_04_01 comes after nvlS01_01. Use
  // OrdemVersaoLeiaute to tell which of two layouts is newer.
  static const std::vector<std::string> v{
      "nvlNenhuma", "nvl02_02",    "nvl02_03",  "nvl02_04_00", "nvl02_04_02", "nvl02_05_00", "nvl02_05_00NT",
      "nvlS01_00",  "nvlS01_00NT", "nvlS01_01", "nvl02_04_01", "nvlS01_02",   "nvlS01_03"};
  return v;
}

const std::vector<std::string>& TneSocialVersaoLeiauteEnum::GetArrayNames() {
  // The NT variants repeat the name of their base layout ("v02_05_00" and "v_S_01_00_00" each
  // appear twice), so a name alone cannot tell the two apart. The descriptions can.
  static const std::vector<std::string> v{
      "",          "v02_02_00",    "v02_03_00",    "v02_04_00",    "v02_04_02",
      "v02_05_00", "v02_05_00",    "v_S_01_00_00", "v_S_01_00_00", "v_S_01_01_00",
      "v02_04_01", "v_S_01_02_00", "v_S_01_03_00"};
  return v;
}

const std::vector<std::string>& TneSocialVersaoLeiauteEnum::GetArrayDescription() {
  static const std::vector<std::string> v{"",       "2.2",       "2.3",   "2.4.00",   "2.4.02",
                                          "2.5.00", "2.5.00 NT", "S-1.0", "S-1.0 NT", "S-1.1",
                                          "2.4.01", "S-1.2",     "S-1.3"};
  return v;
}

// Gives a rank that grows with the version, which the enumeration's own order does not. Entry 10,
// 2.4.01, ranks 31, between 2.4.00 with 30 and 2.4.02 with 32.
int OrdemVersaoLeiaute(TneSocialVersaoLeiaute v) {
  // By ordinal: 0, 2.2, 2.3, 2.4.00, 2.4.02, 2.5.00, 2.5.00 NT, S-1.0, S-1.0 NT, S-1.1, 2.4.01, S-1.2, S-1.3.
  static const int ordem[] = {0, 10, 20, 30, 32, 40, 41, 50, 51, 60, 31, 70, 80};
  const int o = static_cast<int>(v);
  // A value outside the table ranks 0, the same as no layout and below every real one. A new
  // layout therefore needs an entry here, or it would count as older than all the others.
  return o >= 0 && o < static_cast<int>(sizeof ordem / sizeof ordem[0]) ? ordem[o] : 0;
}

bool EhLeiauteSimplificado(TneSocialVersaoLeiaute v) {
  // S-1.0 ranks 50, so 2.5.00 NT with 41 is below the limit. A comparison of ordinals would
  // wrongly let 2.4.01 through, since its 10 is above the 7 of S-1.0.
  return OrdemVersaoLeiaute(v) >= OrdemVersaoLeiaute(TneSocialVersaoLeiaute::nvlS01_00);
}

const std::vector<std::string>& TneSocialStatusTransacaoEnum::GetArrayIdentifiers() {
  // Unlike the other enumerations here, this one has no blank first entry: position 0 is a real
  // status, so a status left at zero reads as scheduled and not as none.
  static const std::vector<std::string> v{"nstAgendada",
                                          "nstSobDemanda",
                                          "nstReagendada",
                                          "nstRejeitada",
                                          "nstValidada",
                                          "nstSubstituida",
                                          "nstPendenteCadastros",
                                          "nstEmLote",
                                          "nstProcessado",
                                          "nstExcluida",
                                          "nstRejeitadaDuplicidade",
                                          "nstRejeitadaIntervencao",
                                          "nstAgendadaFalhaComunicacao",
                                          "nstExcluidaNaoProcessada",
                                          "nstErroDesconhecidoServidor",
                                          "nstProcessadoAdvertencia"};
  return v;
}

const std::vector<std::string>& TneSocialStatusTransacaoEnum::GetArrayNames() {
  static const std::vector<std::string> v{"Agendada",
                                          "Sob-Demanda",
                                          "Reagendada",
                                          "Rejeitada",
                                          "Validada",
                                          "Substituida",
                                          "Pendente de Cadastros",
                                          "Em Lote",
                                          "Processado",
                                          "Excluida",
                                          "Rejeitada por Duplicidade",
                                          "Rejeitada com Intervenção",
                                          "Agendadas- Falha Comunicação",
                                          "Excluída Não Processada",
                                          "Erro Desconhecido Servidor",
                                          "Processado com Advertência"};
  return v;
}

const std::vector<TneSocialStatusTransacao>& StatusProcessados() {
  // Processing with a warning is also a completed outcome; a test for nstProcessado alone would
  // miss it.
  static const std::vector<TneSocialStatusTransacao> v{TneSocialStatusTransacao::nstProcessado,
                                                       TneSocialStatusTransacao::nstProcessadoAdvertencia};
  return v;
}

const std::vector<std::string>& TneSocialTipoOperacaoEnum::GetArrayIdentifiers() {
  static const std::vector<std::string> v{"ntoNenhuma",     "ntoInclusao",     "ntoAlteracao", "ntoExclusao",
                                          "ntoRetificacao", "ntoCargaInicial", "ntoEnvioLote"};
  return v;
}

const std::vector<std::string>& TneSocialTipoOperacaoEnum::GetArrayNames() {
  static const std::vector<std::string> v{
      "", "Inclusão", "Alteração", "Exclusão", "Retificação", "Carga Inicial", "Envio de Lote"};
  return v;
}

const std::vector<std::string>& TneSocialTipoAmbienteEnum::GetArrayIdentifiers() {
  static const std::vector<std::string> v{"ntaNenhum", "ntaProducao", "ntaProducaoRestrita"};
  return v;
}

const std::vector<std::string>& TneSocialTipoAmbienteEnum::GetArrayNames() {
  static const std::vector<std::string> v{"", "Produção", "Produção Restrita"};
  return v;
}

const std::vector<std::string>& TneSocialFaseamentoEnum::GetArrayIdentifiers() {
  static const std::vector<std::string> v{"nfNenhum",         "nfGrupo1",         "nfGrupo2",
                                          "nfGrupo3",         "nfGrupo4",         "nfGrupo2Opcional",
                                          "nfGrupo4Opcional", "nfGrupo4Federal",  "nfGrupo3Opcional",
                                          "nfGrupo3PessoaFisica"};
  return v;
}

const std::vector<std::string>& TneSocialFaseamentoEnum::GetArrayNames() {
  // Optional, federal and natural-person variants show only their group, so "Grupo 4" appears
  // three times and the text cannot be turned back into one code.
  static const std::vector<std::string> v{"",        "Grupo 1", "Grupo 2", "Grupo 3", "Grupo 4",
                                          "Grupo 2", "Grupo 4", "Grupo 4", "Grupo 3", "Grupo 3"};
  return v;
}

std::string TneSocialFaseamentoEnum::GetName(int faseamento) {
  // The range is tested before the conversion to the enumeration. 0 and codes beyond the table
  // take the line below instead, so 0 gives "Grupo 0" and not the blank name.
  if (faseamento > 0 && faseamento < Count()) return GetName(ValueToEnum(faseamento));
  return "Grupo " + std::to_string(faseamento);
}

int TneSocialFaseamentoEnum::Grupo(TneSocialFaseamento f) {
  // Maps each phasing code to its group, as 7 to group 4 and 9 to group 3. The value indexes the
  // table directly, so it must be one of the ten members.
  static const int grupos[] = {0, 1, 2, 3, 4, 2, 4, 4, 3, 3};
  return grupos[static_cast<int>(f)];
}

std::vector<TneSocialFaseamento> TneSocialFaseamentoEnum::DosGrupos(std::initializer_list<int> grupos) {
  std::vector<TneSocialFaseamento> r;
  // Starts at 1 to leave out the "none" member. The result follows the order of the codes and not
  // that of the request: groups 4 and 2 give positions 2, 4, 5, 6 and 7. A group named twice in
  // the request has its codes added twice.
  for (int i = 1; i < Count(); ++i) {
    const auto f = static_cast<TneSocialFaseamento>(i);
    for (int g : grupos)
      if (Grupo(f) == g) r.push_back(f);
  }
  return r;
}

std::string TneSocialFaseamentoEnum::ListaSQL(std::initializer_list<int> grupos) {
  std::string r;
  // The separator is added only once r has content, so the list has no leading comma. When no code
  // matches, the result is "()", which leaves an SQL IN without values; callers should pass at
  // least one existing group.
  for (TneSocialFaseamento f : DosGrupos(grupos)) r += (r.empty() ? "" : ", ") + std::to_string(EnumToValue(f));
  return "(" + r + ")";
}

// Returns the message to show, or an empty text when the code is accepted. A blank entry is
// accepted too, so a caller that requires a code must test for that itself.
std::string TneSocialFaseamentoEnum::MotivoCodigoInvalido(const std::string& digitado) {
  const std::string fase = Trim(digitado);
  if (fase.empty()) return {};
  int codigo = 0;
  // The highest code comes from the size of the names table, ten entries less the blank one, so
  // the limit and the message follow when a member is added.
  const int maior = static_cast<int>(GetArrayNames().size()) - 1;
  // Text that is not an integer and numbers out of range end in the same message. For " 10 " the
  // trimmed "10" parses but exceeds 9, so it is quoted as invalid with the range 1 to 9; 0 is
  // refused as well.
  if (TryStrToInt(fase, codigo) && codigo >= 1 && codigo <= maior) return {};
  return "Indicativo Faseamento inválido: \"" + fase + "\" não é um faseamento do eSocial (informe de 1 a " +
         std::to_string(maior) + ").";
}

}  // namespace pl
