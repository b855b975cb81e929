/*
 * Keeps a fixed table of revenue codes and serves it in three forms: the raw list, a display text
 * for one code, and an option list registered in the data dictionary. The registration builds its
 * labels through the same lookup that callers use, so a change to the text format reaches both.
 * The table is constant and shared by all three functions, and the registration takes effect once
 * per process.
 */
#include "staffdesk/dctfweb/nmoxCodigoReceitaDCTFWeb.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "platform/screens/Dicionario.h"

namespace staffdesk {

namespace {

// Revenue code (four digits) and variation (two digits): the variations 21 to
// 29 are the 13th-salary ones of the monthly 01 to 09. Each text names the
// contribution (insured persons, employer, or the other entity or fund the
// revenue code collects for) and, where the code is tied to one, the kind of
// worker or employer; a code without such a tie keeps the contribution alone.
const std::vector<TnCodigoReceitaDCTFWeb> kCodigos = {
    {108201, "CP Segurados - Empregado/Avulso"},
    {108202, "CP Segurados - Empregado Rural Contrato por Pequeno Prazo"},
    {108203, "CP Segurados"},
    {108204, "CP Segurados - Empregado Rural Contratado por Segurado Especial"},
    {108221, "CP Segurados - Empregado/Avulso - 13º Salário"},
    {108222, "CP Segurados - Empregado Rural Contrato por Pequeno Prazo - 13º Salário"},
    {108223, "CP Segurados - 13º Salário"},
    {108224, "CP Segurados - Empregado Rural Contratado por Segurado Especial - 13º Salário"},
    {109901, "CP Segurados - Contribuinte Individual"},
    {109902, "CP Segurados - Contribuinte Individual - Entidade Beneficente Isenta"},
    {113801, "CP Patronal - Empregado/Avulso"},
    {113802, "CP Patronal - Instituição Financeira"},
    {113803, "CP Patronal - Simples Nacional"},
    {113804, "CP Patronal - Contribuinte Individual"},
    {113805, "CP Patronal"},
    {113806, "CP Patronal - Contribuinte Individual - Simples Nacional"},
    {113807, "CP Patronal"},
    {113808, "CP Patronal"},
    {113821, "CP Patronal - Empregado/Avulso - 13º Salário"},
    {113822, "CP Patronal - Instituição Financeira - 13º Salário"},
    {113823, "CP Patronal - Simples Nacional - 13º Salário"},
    {113827, "CP Patronal - 13º Salário"},
    {113828, "CP Patronal - 13º Salário"},
    {114101, "CP Patronal - Adicional para Aposentadoria Especial"},
    {114102, "CP Patronal - Adicional para Aposentadoria Especial"},
    {114121, "CP Patronal - Adicional para Aposentadoria Especial - 13º Salário"},
    {114122, "CP Patronal - Adicional para Aposentadoria Especial - 13º Salário"},
    {116201, "CP Patronal - Retenção sobre Cessão de Mão de Obra"},
    {116202, "CP Patronal - Retenção sobre Cessão de Mão de Obra"},
    {164601, "CP Patronal - GILRAT"},
    {164602, "CP Patronal - GILRAT - Simples Nacional"},
    {164603, "CP Patronal - GILRAT"},
    {164609, "CP Patronal - GILRAT"},
    {164621, "CP Patronal - GILRAT - 13º Salário"},
    {164622, "CP Patronal - GILRAT - Simples Nacional - 13º Salário"},
    {164629, "CP Patronal - GILRAT - 13º Salário"},
    {165601, "CP Patronal"},
    {165621, "CP Patronal - 13º Salário"},
    {117001, "Salário-Educação"},
    {117021, "Salário-Educação - 13º Salário"},
    {117601, "INCRA"},
    {117602, "INCRA"},
    {117621, "INCRA - 13º Salário"},
    {117622, "INCRA - 13º Salário"},
    {118101, "SENAI"},
    {118121, "SENAI - 13º Salário"},
    {118401, "SESI"},
    {118421, "SESI - 13º Salário"},
    {119101, "SENAC"},
    {119121, "SENAC - 13º Salário"},
    {119601, "SESC"},
    {119621, "SESC - 13º Salário"},
    {120001, "SEBRAE"},
    {120002, "SEBRAE"},
    {120021, "SEBRAE - 13º Salário"},
    {120022, "SEBRAE - 13º Salário"},
    {120501, "DPC - Fundo de Desenvolvimento do Ensino Profissional Marítimo"},
    {120521, "DPC - Fundo de Desenvolvimento do Ensino Profissional Marítimo - 13º Salário"},
    {120901, "Fundo Aeroviário"},
    {120921, "Fundo Aeroviário - 13º Salário"},
    {121303, "SENAR"},
    {121306, "SENAR"},
    {121323, "SENAR - 13º Salário"},
    {121801, "SEST"},
    {121802, "SEST - Transportador Autônomo"},
    {121821, "SEST - 13º Salário"},
    {122101, "SENAT"},
    {122102, "SENAT - Transportador Autônomo"},
    {122121, "SENAT - 13º Salário"},
    {122501, "SESCOOP"},
    {122521, "SESCOOP - 13º Salário"},
};

}  // namespace

// Hands out the table itself, not a copy; the reference stays valid until static objects are
// destroyed at exit. The vector is built during static initialization, so initializers of globals
// in other source files must not rely on it.
const std::vector<TnCodigoReceitaDCTFWeb>& CodigosReceitaDCTFWeb() { return kCodigos; }

std::string DescricaoCodigoReceitaDCTFWeb(std::int32_t codigo) {
  // Linear scan comparing whole codes, so the result does not depend on the order of the entries;
  // with a duplicate code the first entry would win.
  for (const TnCodigoReceitaDCTFWeb& c : kCodigos)
    if (c.Codigo == codigo) {
      char formatado[16];
      // The last two decimal digits are the variation: 108201 / 100 = 1082 and 108201 % 100 = 1,
      // padded to 01, giving "1082-01". Only codes found in the table get here, so the seven
      // characters and the terminator fit in the buffer.
      std::snprintf(formatado, sizeof formatado, "%04d-%02d", codigo / 100, codigo % 100);
      return std::string(formatado) + " - " + c.Descricao;
    }
  return {};
}

void RegistrarDicionarioCodigoReceitaDCTFWeb() {
  static std::once_flag feito;
  // Concurrent callers wait until the first registration ends. If it throws, the flag stays unset
  // and the next call tries again.
  std::call_once(feito, [] {
    pl::TnDefinicaoCampo d;
    d.Nome = kDicionarioCodigoReceitaDCTFWeb;
    d.Tipo = pl::TnTipoValor::Opcao;
    d.Caption = "Código de Receita";
    // Each entry adds label=value; to the list, for example "1082-01 - CP Segurados -
    // Empregado/Avulso=108201;". The code in the label keeps entries with equal descriptions
    // apart, such as 113805 and 113807, both "CP Patronal". A new description must not contain =
    // or ; because they delimit the options.
    for (const TnCodigoReceitaDCTFWeb& c : kCodigos)
      d.Opcoes += DescricaoCodigoReceitaDCTFWeb(c.Codigo) + "=" + std::to_string(c.Codigo) + ";";
    pl::DicionarioDados().Registrar(std::move(d));
  });
}

}  // namespace staffdesk
