/*
 * Turns RAIS records in memory into the lines of the declaration file, in either the annual or the
 * generic layout. RegistroRais picks the layout of a record type, and the Montar functions put the
 * values into a line field by field, addressing each field by its name. Around them stand the
 * rules that derive values, such as year, hours, time-clock type and meal-programme counts, and
 * the checks that list missing codes as messages. The functions keep no state between calls.
 * DistinguirAdmissoes changes the records themselves, so it has to run before the employee lines
 * are built from them.
 */
#include "staffdesk/declarations/rais/RaisRegistros.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace staffdesk {

namespace {

// Mes joins these to a prefix to form field names such as "Remuneração Janeiro". They are keys
// into the line as well as text, so their spelling must agree with the layout's fields.
const char* const kMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",    "Maio",     "Junho",
                                "Julho",   "Agosto",    "Setembro", "Outubro",  "Novembro", "Dezembro"};

std::string SemAcentos(const std::string& s) { return pl::LimparAcentuacao(s); }

// A yes/no column of the employee row: "1" when it is not 0.
int SimNao(const std::string& coluna) { return pl::StrToIntDef(pl::Trim(coluna), 0) != 0 ? 1 : 2; }
// "1" only when the column is 1.
int SoUm(const std::string& coluna) { return pl::StrToIntDef(pl::Trim(coluna), 0) == 1 ? 1 : 2; }

std::string Mes(const char* prefixo, int m) { return std::string(prefixo) + " " + kMeses[m]; }

}  // namespace

// A filled InscrCaepf takes precedence over InscrEstab. If it is filled but has no usable digits,
// the result is 0 and not InscrEstab, so a bad value does not pass as the other registration.
std::int64_t TRaisEstab::Inscricao() const {
  const std::string caepf = pl::LimparStrToInteger(r.InscrCaepf);
  if (!pl::Trim(r.InscrCaepf).empty()) {
    std::int64_t n = 0;
    return !caepf.empty() && pl::TryStrToInt64(caepf, n) ? n : 0;
  }
  return r.InscrEstab;
}

// Only the first two characters go into the file; Descricao shows the prefix in full.
std::string TRaisEstab::Prefixo() const { return pl::LeftStr(r.PrefixoEstab, 2); }

// Messages name the establishment by InscrEstab even when Inscricao() puts the digits of
// InscrCaepf into the file.
std::string TRaisEstab::Descricao() const {
  return "Empresa " + std::to_string(r.CodigoEmpresa) + ", estabelecimento " + std::to_string(r.InscrEstab) + "/" +
         r.PrefixoEstab;
}

// Types other than 0, 1 and 2 all get the closing record 9. The layout must be asked for with the
// same arquivo that is later given to the Montar function, because the fields filled depend on it.
const TnRegistroLeiaute& RegistroRais(int tipo, TnRaisTipoArquivo arquivo) {
  const bool g = arquivo == TnRaisTipoArquivo::Generico;
  switch (tipo) {
    case 0: return g ? LeiauteRaisReg0Generico() : LeiauteRaisReg0();
    case 1: return g ? LeiauteRaisReg1Generico() : LeiauteRaisReg1();
    case 2: return g ? LeiauteRaisReg2Generico() : LeiauteRaisReg2();
    default: return g ? LeiauteRaisReg9Generico() : LeiauteRaisReg9();
  }
}

// 5 March 2022 gives "05032022" with "ddmmyyyy" and "0503" with "ddmm". A missing date gives "0",
// which a numeric field can take, where an empty text would hold no number.
std::string DigitosData(pl::TDateTime data, const char* padrao) {
  // Written as a negation so that a value that is not a number also counts as no date.
  if (!(data > 0)) return "0";
  return pl::FormatDateTime(padrao, data);
}

// An open establishment keeps the base year. A closed one keeps it only if that year is already
// over: with base year 2022 in 2023 the result is 2022, but with base year 2023 in 2023 it is 2022
// as well.
int AnoDoEstabelecimento(int anoBase, pl::TDateTime dataEncer, int anoAtual) {
  if (!(dataEncer > 0)) return anoBase;
  return anoBase < anoAtual ? anoBase : anoBase - 1;
}

std::int64_t HorasTrabalhadas(std::int64_t minutos) {
  if (minutos < 0) return minutos / 60;  // refused by the field as negative
  const std::int64_t horas = minutos / 60;
  // Exactly half an hour is dropped and anything above it rounds up: 150 minutes give 2 hours, 151
  // give 3.
  return minutos % 60 > 30 ? horas + 1 : horas;
}

// Texts "1", "2" and "3" become 0, 1 and 2, while "03" becomes 3 and any other number passes
// unchanged, so "02" stays 2. The comparisons are on the text and must come before the conversion,
// since "3" and "03" are the same number. Text that is no number stops the file, with the
// establishment named.
int TipoControlePonto(const std::string& texto, const std::string& estab) {
  const std::string t = pl::Trim(texto);
  if (t == "1") return 0;
  if (t == "2") return 1;
  if (t == "3") return 2;
  if (t == "03") return 3;
  int n = 0;
  std::int64_t v = 0;
  if (!pl::TryStrToInt64(t, v))
    throw pl::Exception(estab + ": o tipo de controle de ponto \"" + t + "\" não é um número. Arquivo não gerado.");
  n = static_cast<int>(v);
  return n;
}

// Splits the employees by salary in multiples of the minimum wage. Both counts are reset first, so
// an establishment whose ParticPAT is not 1 returns 0 and 0.
void ContarPAT(const TRaisEstab& e, int& ate5, int& acima5) {
  ate5 = acima5 = 0;
  if (e.r.ParticPAT != 1) return;
  for (int i = 0; i < e.r.TotalReg2(); ++i) {
    const TReg2& f = e.r.GetReg2(i);
    // Without a minimum wage there is nothing to divide by; such an employee enters neither count.
    if (!(f.SalarioMinimo > 0)) continue;
    double salarios = 0;
    // Brings the contractual salary to a monthly amount first. With a minimum of 1000, type 4 at
    // 40 gives 40 * 30 / 1000 = 1.2; the default at 10 with 44 weekly hours gives 10 * 5 * 44 /
    // 1000 = 2.2.
    switch (f.TipoSalarioContr) {
      case 1: case 2: case 3: case 6: salarios = f.SalarioContr / f.SalarioMinimo; break;
      case 4: salarios = f.SalarioContr * 30 / f.SalarioMinimo; break;
      default: salarios = f.SalarioContr * 5 * f.HorasSem / f.SalarioMinimo; break;
    }
    // Exactly 5 minimum wages belong to the lower group.
    if (salarios > 5)
      ++acima5;
    else
      ++ate5;
  }
}

// Moves admission dates apart when records of one establishment share both PisPasep and
// DataAdmTransf. The first keeps its date and the others get one day more each: three on 10 March
// become 10, 11 and 12 March. Records with PisPasep 0 count as equal to one another.
void DistinguirAdmissoes(TReg1& estab) {
  const int n = estab.TotalReg2();
  std::vector<int> grupo;
  for (int i = 0; i < n; ++i) {
    const TReg2& a = estab.GetReg2(i);
    grupo.clear();
    for (int j = 0; j < n; ++j) {
      const TReg2& b = estab.GetReg2(j);
      // The group is built again for each record from the current dates, so a date moved in an
      // earlier round is compared at its new value. With 10, 10 and 11 March, the second moves to
      // the 11th and then the third to the 12th.
      if (b.PisPasep == a.PisPasep && b.DataAdmTransf == a.DataAdmTransf) grupo.push_back(j);
    }
    if (grupo.size() < 2) continue;
    // Taken once from the first of the group, so the offsets count from the same day and do not
    // add up.
    const pl::TDateTime data = estab.GetReg2(grupo[0]).DataAdmTransf;
    for (std::size_t k = 1; k < grupo.size(); ++k) estab.GetReg2(grupo[k]).DataAdmTransf = data + static_cast<double>(k);
  }
}

// Gives messages instead of raising, so a caller can gather those of many records before deciding.
// An empty result means that the code checked here is present.
std::vector<std::string> CodigosFaltantesEstabelecimento(const TRaisEstab& e) {
  std::vector<std::string> r;
  if (e.r.NaturJuridica <= 0)
    r.push_back(e.Descricao() +
                ": natureza jurídica não informada (posições 272-275 do registro 1); informe-a no cadastro da "
                "empresa (Natureza Jurídica) e gere novamente os dados da RAIS.");
  return r;
}

// The three checks are independent, so one employee can bring up to three messages, each naming
// the contract.
std::vector<std::string> CodigosFaltantesEmpregado(const TRaisEstab& e, const TReg2& f, int anoBase) {
  std::vector<std::string> r;
  const std::string quem = e.Descricao() + ", contrato " + std::to_string(f.CodigoFuncContr) + " - " +
                           pl::Trim(f.NomeEmpreg) + ": ";
  // The column is text: blank or non-numeric content converts to 0 and is reported like a missing
  // code.
  if (pl::StrToIntDef(pl::Trim(f.TipoVinculo), 0) <= 0)
    r.push_back(quem +
                "tipo de vínculo não informado (posições 155-156); informe o Tipo de Vínculo RAIS no cadastro do "
                "contrato e gere novamente os dados da RAIS.");
  // The cause is asked for only with a termination date; an active contract may have 0.
  if (f.DataDeslig > 0 && f.CodigoDeslig == 0)
    r.push_back(quem + "desligado em " + pl::FormatDateTime("dd/mm/yyyy", f.DataDeslig) +
                " sem a causa do desligamento (posições 157-158); informe o código RAIS (Tipo de afastamento "
                "RAIS) na causa de demissão da rescisão e gere novamente os dados da RAIS.");
  // Only admissions within the base year need the type. Someone admitted earlier passes with 0.
  if (f.DataAdmTransf > 0 && pl::YearOf(f.DataAdmTransf) == anoBase && f.TipoAdmRais == 0)
    r.push_back(quem + "admitido em " + pl::FormatDateTime("dd/mm/yyyy", f.DataAdmTransf) +
                " sem o tipo de admissão (posições 135-136); informe o Tipo de Admissão RAIS no histórico de "
                "locais do contrato e gere novamente os dados da RAIS.");
  return r;
}

// The year 2023 is fixed in the first text while the choice depends on kAnoRaisPeloESocial, so the
// two have to be changed together.
std::string AvisoESocialRais(int anoBase) {
  const std::string ano = std::to_string(anoBase);
  if (anoBase >= kAnoRaisPeloESocial)
    return "RAIS ANO BASE " + ano +
           ": a partir do ano base 2023 a RAIS de todos os grupos do eSocial é obtida do eSocial e nenhum arquivo "
           "anual é recebido.";
  return "Empresas pertencentes aos grupos 1 e 2 do eSocial estão desobrigadas a declarar a RAIS ANO BASE " + ano +
         ".";
}

// The header is the first line of the file, hence the fixed sequence 1. Both layouts take the same
// fields; just the correction mark differs: "X" or a blank in the generic file, "1" or "2" in the
// annual one.
void MontarRegistro0(TnLinhaLeiaute& l, const TRaisCabecalho& c, TnRaisTipoArquivo arquivo) {
  const bool g = arquivo == TnRaisTipoArquivo::Generico;
  l.Num("Sequência", 1)
      .Num("Inscrição do declarante", c.InscricaoDeclarante)
      .Txt("Prefixo do declarante", c.PrefixoDeclarante)
      .Num("Inscrição do responsável", c.InscricaoResponsavel)
      .Num("Tipo de inscrição do responsável", c.TipoInscricaoResponsavel)
      .Txt("Nome do responsável", SemAcentos(c.Nome))
      .Txt("Endereço", SemAcentos(c.Endereco))
      .Num("Número", c.Numero)
      .Txt("Complemento", SemAcentos(c.Complemento))
      .Txt("Bairro", SemAcentos(c.Bairro))
      .Num("CEP", c.Cep)
      .Num("Código do município", c.CodigoMunicipio)
      .Txt("Nome do município", SemAcentos(c.NomeMunicipio))
      .Txt("UF", c.UF)
      .Num("DDD", c.DDD)
      .Num("Telefone", c.Telefone)
      .Txt("Indicador de retificação", g ? (c.Retificacao ? "X" : " ") : (c.Retificacao ? "1" : "2"))
      .Num("Data da retificação", DigitosData(c.DataRetificacao, "ddmmyyyy"))
      .Num("Data de geração", DigitosData(c.DataGeracao, "ddmmyyyy"))
      .Txt("E-mail do responsável", c.Email)
      .Txt("Nome do responsável pelo CPF", c.NomeResponsavelCPF)
      .Num("CPF do responsável", c.CPF)
      .Num("CREA", c.CREA)
      .Num("Nascimento do responsável", DigitosData(c.NascimentoResponsavel, "ddmmyyyy"));
}

void MontarRegistro1(TnLinhaLeiaute& l, const TRaisEstab& e, const TRaisRegrasEstab& x, TnRaisTipoArquivo arquivo) {
  const TReg1& r = e.r;
  // Type 3 becomes 5 when InscrCaepf is filled. This uses the same condition as Inscricao(), so
  // the type and the number written below it agree.
  const int tipoInscr = r.TipoInscr == 3 && !pl::Trim(r.InscrCaepf).empty() ? 5 : r.TipoInscr;
  // Too many digits are cut from the end instead of overflowing the field: an area code 479
  // becomes 47, and a phone of ten digits keeps its first nine.
  const std::int64_t ddd = pl::StrToInt64Def(pl::LeftStr(std::to_string(r.DDDFone), 2), 0);
  const std::int64_t fone = pl::StrToInt64Def(pl::LeftStr(std::to_string(r.NumeroFone), 9), 0);
  l.Num("Sequência", x.Sequencia)
      .Num("Inscrição", e.Inscricao())
      .Txt("Prefixo", e.Prefixo())
      .Txt("Tipo de registro", "1")
      .Txt("Nome", SemAcentos(r.NomeEstab))
      .Txt("Endereço", SemAcentos(r.EnderEstab))
      .Num("Número", r.NumeroEnder);
  if (arquivo == TnRaisTipoArquivo::Generico) {
    // "S/N" is put in only when both the number is 0 and the complement is blank; a given
    // complement is kept even without a number.
    const std::string compl_ = r.NumeroEnder == 0 && pl::Trim(r.ComplEnder).empty() ? "S/N" : r.ComplEnder;
    l.Txt("Complemento", SemAcentos(compl_))
        .Txt("Bairro", SemAcentos(r.Bairro))
        .Num("CEP", r.Cep)
        .Num("Código do município", r.CodigoMunicRais)
        .Txt("Nome do município", SemAcentos(r.NomeMunic))
        .Txt("UF", r.SiglaEstado)
        .Num("DDD", ddd)
        .Num("Telefone", fone)
        .Num("Tipo de inscrição", tipoInscr)
        .Num("Sem empregados", x.SemEmpregados)
        .Num("CEI vinculado", r.CEIVincCNPJ)
        .Num("Ano", x.Ano)
        .Num("Encerramento", r.EncerAtiv == 1 ? 1 : 2)
        .Num("Data de encerramento", DigitosData(r.DataEncer, "ddmmyyyy"))
        .Num("Natureza jurídica", r.NaturJuridica);
    // The generic record ends here: it has no fields for e-mail, meal programme, unions or time
    // clock.
    return;
  }
  // The counts, year, sequence and activity come ready in x; this function does not derive them.
  // The last field calls TipoControlePonto, which can raise, so a line may be left partly filled
  // and must then be discarded.
  l.Txt("Complemento", SemAcentos(r.ComplEnder))
      .Txt("Bairro", SemAcentos(r.Bairro))
      .Num("CEP", r.Cep)
      .Num("Código do município", r.CodigoMunicRais)
      .Txt("Nome do município", SemAcentos(r.NomeMunic))
      .Txt("UF", r.SiglaEstado)
      .Num("DDD", ddd)
      .Num("Telefone", fone)
      .Txt("E-mail", SemAcentos(r.EMail))
      .Num("Atividade econômica", r.AtivFederal)
      .Num("Natureza jurídica", r.NaturJuridica)
      .Num("Proprietários", r.Propriet)
      .Num("Mês data-base", r.MesDataBase)
      .Num("Tipo de inscrição", tipoInscr)
      .Num("Sem empregados", x.SemEmpregados)
      .Num("CEI vinculado", r.CEIVincCNPJ)
      .Num("Ano", x.Ano)
      .Num("Porte", r.PorteEmp)
      .Num("Optante do Simples", r.OptanteSimples)
      .Num("Participa do PAT", r.ParticPAT)
      .Num("PAT até 5 salários", x.PatAte5)
      .Num("PAT acima de 5 salários", x.PatAcima5)
      .Num("PAT serviço próprio", r.PorcServProp)
      .Num("PAT administração de cozinha", r.PorcAdmCozinha)
      .Num("PAT refeição-convênio", r.PorcRefConv)
      .Num("PAT refeição transportada", r.PorcRefTransp)
      .Num("PAT cesta alimento", r.PorcCestaAlim)
      .Num("PAT alimentação-convênio", r.PorcAlimConv)
      .Num("Encerramento", r.EncerAtiv)
      .Num("Data de encerramento", DigitosData(r.DataEncer, "ddmmyyyy"))
      .Num("Sindicato da mensalidade", r.InscrFedMensSind)
      .Valor("Mensalidade sindical", r.ValorMensSind)
      .Num("Sindicato da contribuição", r.InscrFedContrSind)
      .Valor("Contribuição sindical", r.ValorContrSind)
      .Num("Sindicato da taxa assistencial", r.InscrFedTaxaAssist)
      .Valor("Taxa assistencial", r.ValorTaxaAssist)
      .Num("Sindicato da contribuição confederativa", r.InscrFedCustConfed)
      .Valor("Contribuição confederativa", r.ValorCustConfed)
      .Num("Atividade no ano", x.Atividade)
      .Num("Central de recolhimento", r.CentralRecolhSind)
      .Num("Inscrição da central", e.InscrFedCentralRecolhSind)
      .Num("Sindicalizada", r.Sindicalizada)
      .Num("Tipo de controle de ponto", TipoControlePonto(r.TipoControlePonto, e.Descricao()));
}

// One function serves both layouts: fields common to the two are set directly, and those of one
// layout sit behind g. A field added on the wrong side would be looked up in a layout that may not
// have it.
void MontarRegistro2(TnLinhaLeiaute& l, int sequencia, const TRaisEstab& e, const TReg2& f, bool matriculaCategoria,
                     TnRaisTipoArquivo arquivo) {
  const bool g = arquivo == TnRaisTipoArquivo::Generico;
  // Names keep letters, digits and blanks only: the declaration takes no other character.
  const std::string nome = SemAcentos(pl::LimparString(f.NomeEmpreg, false, true, false));
  l.Num("Sequência", sequencia)
      .Num("Inscrição", e.Inscricao())
      .Txt("Prefixo", e.Prefixo())
      .Txt("Tipo de registro", "2")
      .Num("PIS/PASEP", static_cast<std::int64_t>(std::llround(f.PisPasep)))
      .Txt("Nome", nome)
      .Num("Nascimento", DigitosData(f.DataNasc, "ddmmyyyy"));
  if (!g)
    l.Num("Nacionalidade", f.Nacionalidade).Num("Ano de chegada", f.AnoChegada).Num("Grau de instrução", f.GrauInstr);
  l.Num("CPF", static_cast<std::int64_t>(std::llround(f.CPFEmpreg)))
      .Txt("CTPS número e série", f.CTPSNumeroSerie)
      .Num("Admissão", DigitosData(f.DataAdmTransf, "ddmmyyyy"))
      .Num("Tipo de admissão", f.TipoAdmRais)
      .Valor("Salário contratual", f.SalarioContr)
      .Num("Tipo de salário", f.TipoSalarioContr)
      .Num("Horas semanais", f.HorasSem)
      .Num("CBO", pl::Trim(f.CBO))
      .Num("Vínculo", pl::Trim(f.TipoVinculo))
      .Num("Causa do desligamento", f.CodigoDeslig)
      .Num("Desligamento", DigitosData(f.DataDeslig, "ddmm"));
  // The months go in as twelve separate fields, named through Mes, including those with no
  // remuneration.
  for (int m = 0; m < 12; ++m) l.Valor(Mes("Remuneração", m), f.Remun[m]);
  l.Valor("Adiantamento do 13º", f.Adto13)
      .Num("Mês do adiantamento", f.MesAdto13)
      .Valor("Parcela final do 13º", f.ParcFinal13)
      .Num("Mês da parcela final", f.MesParcelaFinal13);
  if (!g) l.Num("Raça/cor", f.RacaCor);
  // The indemnified notice is in both layouts but at different points: before the disability
  // fields here, and after "Alvará" in the annual record.
  if (g) l.Valor("Aviso prévio indenizado", f.AvisoInden);
  // One column feeds two fields: DefFisica 0 gives 2 and 0, and a value of 3 gives 1 and 3.
  l.Num("Pessoa com deficiência", f.DefFisica != 0 ? 1 : 2).Num("Tipo de deficiência", f.DefFisica);
  if (!g) l.Num("Alvará", f.Alvara).Valor("Aviso prévio indenizado", f.AvisoInden).Num("Sexo", f.Sexo);
  // Leave dates carry day and month only, like the termination date above. A leave without dates
  // gives "0" in both.
  l.Num("Primeiro afastamento", f.PrimAfast)
      .Num("Início do primeiro afastamento", DigitosData(f.InicPrimAfast, "ddmm"))
      .Num("Fim do primeiro afastamento", DigitosData(f.FimPrimAfast, "ddmm"))
      .Num("Segundo afastamento", f.SegAfast)
      .Num("Início do segundo afastamento", DigitosData(f.InicSegAfast, "ddmm"))
      .Num("Fim do segundo afastamento", DigitosData(f.FimSegAfast, "ddmm"))
      .Num("Terceiro afastamento", f.TercAfast)
      .Num("Início do terceiro afastamento", DigitosData(f.InicTercAfast, "ddmm"))
      .Num("Fim do terceiro afastamento", DigitosData(f.FimTercAfast, "ddmm"))
      .Num("Dias de afastamento", f.DiasAfast)
      .Valor("Férias indenizadas", f.FeriasInden)
      .Valor("Horas extras indenizadas", f.ValorHoraExtInden)
      .Num("Meses de horas extras", f.MesesHoraExtInden)
      .Valor("Acréscimo da data-base", f.ValorAcresDataBase)
      .Num("Meses do acréscimo da data-base", f.MesesAcresDataBase)
      .Valor("Outros acréscimos", f.ValorOutroAcres)
      .Num("Meses de outros acréscimos", f.MesesOutroAcres)
      .Valor("Multa do FGTS", f.ValorMultaFGTS);
  if (g) {
    // The flags are read more strictly here than in the annual record: a column holding 2 gives 2
    // through SoUm, but 1 through SimNao. Sexo other than 1 is written as 2.
    l.Num("Aprendiz ou gestante", SimNao(f.VinculoAprendizGravida))
        .Num("Trabalho parcial", SoUm(f.TrabalhoParcial))
        .Num("Teletrabalho", SoUm(f.TeleTrabalho))
        .Num("Trabalho intermitente", SoUm(f.TrabalhoIntermitente))
        .Num("Sexo", f.Sexo == 1 ? 1 : 2);
    return;
  }
  l.Num("Sindicato da mensalidade 1", f.InscrFedMensSind1)
      .Valor("Mensalidade sindical 1", f.ValorMensSind1)
      .Num("Sindicato da mensalidade 2", f.InscrFedMensSind2)
      .Valor("Mensalidade sindical 2", f.ValorMensSind2)
      .Num("Sindicato da contribuição", f.InscrFedContrSind)
      .Valor("Contribuição sindical", f.ValorContrSind)
      .Num("Sindicato da taxa assistencial", f.InscrFedTaxaAssist)
      .Valor("Taxa assistencial", f.ValorTaxaAssist)
      .Num("Sindicato da contribuição confederativa", f.InscrFedCustConfed)
      .Valor("Contribuição confederativa", f.ValorCustConfed)
      .Num("Município de trabalho", f.CodigoMunicTrab);
  // HorasTrab holds minutes and is turned into whole hours only here: 13230 minutes, which is 220
  // hours and 30 minutes, give 220, and 13231 give 221.
  for (int m = 0; m < 12; ++m) l.Num(Mes("Horas trabalhadas", m), HorasTrabalhadas(f.HorasTrab[m]));
  // With matriculaCategoria false, the last two fields are still set, to an empty text and 0, so
  // the eSocial data stays out of the file whatever the record holds.
  l.Num("Sindicalizado", f.Sindicalizado)
      .Num("Aprendiz ou gestante", SimNao(f.VinculoAprendizGravida))
      .Num("Trabalho parcial", SimNao(f.TrabalhoParcial))
      .Num("Teletrabalho", SimNao(f.TeleTrabalho))
      .Num("Trabalho intermitente", SimNao(f.TrabalhoIntermitente))
      .Txt("Matrícula eSocial", matriculaCategoria ? f.MatriculaeSocial : std::string())
      .Num("Categoria eSocial", matriculaCategoria ? f.CategeSocial : 0);
}

// The totals are written as the caller counted them, so they must match the type 1 and type 2
// lines put in the file. The layout parameter has no name because both layouts take these same
// five fields.
void MontarRegistro9(TnLinhaLeiaute& l, int sequencia, std::int64_t inscricao, const std::string& prefixo,
                     int estabelecimentos, int empregados, TnRaisTipoArquivo) {
  l.Num("Sequência", sequencia)
      .Num("Inscrição", inscricao)
      .Txt("Prefixo", prefixo)
      .Num("Estabelecimentos", estabelecimentos)
      .Num("Empregados", empregados);
}

}  // namespace staffdesk
