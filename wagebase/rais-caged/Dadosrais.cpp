/*
 * Holds the growth and checked access of the RAIS records, and the column tables from which they
 * are laid out. Establishments hold their employees: a caller appends a record, takes it by the
 * returned index and fills it. The layouts come in two families, an ordinary one of 584 columns
 * and a generic one of 428, each with records 0, 1, 2 and 9; the records of one output must come
 * from the same family, since the lengths and many positions differ. Each table is built at its
 * first use and then shared as a constant, and its fields follow one another from column 1 without
 * gaps.
 */
#include "wagebase/rais-caged/Dadosrais.h"

#include <string>

#include "platform/core/Exceptions.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace {

// The index in the message starts at 0 and the total is a count, so index 2 of 2 reads "Registro 2
// 2 inexistente na RAIS (há 2)", the first 2 being the record type.
[[noreturn]] void ForaDosLimites(const char* registro, int indice, int total) {
  throw pl::Exception(std::string("Registro ") + registro + " " + std::to_string(indice) +
                      " inexistente na RAIS (há " + std::to_string(total) + ")");
}

}  // namespace

// The count is read after the append, so subtracting 1 gives the place of the new employee: the
// first call on an empty establishment returns 0.
int TReg1::AddReg2() {
  regs_.emplace_back();
  return TotalReg2() - 1;
}

// Gives access to the stored employee, so changes through the reference stay in the establishment.
// An index equal to the total is refused as well as a negative one, and on an empty establishment
// every index raises.
TReg2& TReg1::GetReg2(int indice) {
  if (indice < 0 || indice >= TotalReg2()) ForaDosLimites("2", indice, TotalReg2());
  return regs_[static_cast<std::size_t>(indice)];
}

// Reuses the check above through a const cast, which is sound while that method changes nothing;
// any lazy creation of records added there would also happen on const objects.
const TReg2& TReg1::GetReg2(int indice) const { return const_cast<TReg1*>(this)->GetReg2(indice); }

// Employees belong to the establishment, so this must run, and its index be used, before AddReg2
// can be called for it.
int TRais::AddReg1() {
  regs_.emplace_back();
  return TotalReg1() - 1;
}

// The check precedes the cast, as a negative index would otherwise become a very large unsigned
// one.
TReg1& TRais::GetReg1(int indice) {
  if (indice < 0 || indice >= TotalReg1()) ForaDosLimites("1", indice, TotalReg1());
  return regs_[static_cast<std::size_t>(indice)];
}

// Yields a const establishment, through which GetReg2 resolves to its const overload too.
const TReg1& TRais::GetReg1(int indice) const { return const_cast<TRais*>(this)->GetReg1(indice); }

using KR = TnTipoCampo;

// The record type at 23 is a code, so its value comes from the data, not from this table. From 344
// to 435 four union blocks repeat, each with 14 columns of inscription and 9 of value: the blocks
// start at 344, 367, 390 and 413, that is 23 apart. The six PAT fields from 317 to 334 have three
// columns each. Widening one member of such a group shifts all that follows, and the filler from
// 455 must shrink by as much to keep the record at 584.
const TnRegistroLeiaute& LeiauteRaisReg1() {
  using K = KR;
  static const TnRegistroLeiaute r("RAIS registro 1", 584, {
       {1, 6, K::Numero, "Sequência"},
       {7, 20, K::Numero, "Inscrição"},
       {21, 22, K::Codigo, "Prefixo"},
       {23, 23, K::Codigo, "Tipo de registro"},
       {24, 75, K::Texto, "Nome"},
       {76, 115, K::Texto, "Endereço"},
       {116, 121, K::Numero, "Número"},
       {122, 142, K::Texto, "Complemento"},
       {143, 161, K::Texto, "Bairro"},
       {162, 169, K::Numero, "CEP"},
       {170, 176, K::Numero, "Código do município"},
       {177, 206, K::Texto, "Nome do município"},
       {207, 208, K::Codigo, "UF"},
       {209, 210, K::Numero, "DDD"},
       {211, 219, K::Numero, "Telefone"},
       {220, 264, K::Texto, "E-mail"},
       {265, 271, K::Numero, "Atividade econômica"},
       {272, 275, K::Numero, "Natureza jurídica"},
       {276, 279, K::Numero, "Proprietários"},
       {280, 281, K::Numero, "Mês data-base"},
       {282, 282, K::Numero, "Tipo de inscrição"},
       {283, 283, K::Numero, "Sem empregados"},
       {284, 285, K::Zeros, "Constante"},
       {286, 297, K::Numero, "CEI vinculado"},
       {298, 301, K::Numero, "Ano"},
       {302, 302, K::Numero, "Porte"},
       {303, 303, K::Numero, "Optante do Simples"},
       {304, 304, K::Numero, "Participa do PAT"},
       {305, 310, K::Numero, "PAT até 5 salários"},
       {311, 316, K::Numero, "PAT acima de 5 salários"},
       {317, 319, K::Numero, "PAT serviço próprio"},
       {320, 322, K::Numero, "PAT administração de cozinha"},
       {323, 325, K::Numero, "PAT refeição-convênio"},
       {326, 328, K::Numero, "PAT refeição transportada"},
       {329, 331, K::Numero, "PAT cesta alimento"},
       {332, 334, K::Numero, "PAT alimentação-convênio"},
       {335, 335, K::Numero, "Encerramento"},
       {336, 343, K::Numero, "Data de encerramento"},
       {344, 357, K::Numero, "Sindicato da mensalidade"},
       {358, 366, K::Valor, "Mensalidade sindical"},
       {367, 380, K::Numero, "Sindicato da contribuição"},
       {381, 389, K::Valor, "Contribuição sindical"},
       {390, 403, K::Numero, "Sindicato da taxa assistencial"},
       {404, 412, K::Valor, "Taxa assistencial"},
       {413, 426, K::Numero, "Sindicato da contribuição confederativa"},
       {427, 435, K::Valor, "Contribuição confederativa"},
       {436, 436, K::Numero, "Atividade no ano"},
       {437, 437, K::Numero, "Central de recolhimento"},
       {438, 451, K::Numero, "Inscrição da central"},
       {452, 452, K::Numero, "Sindicalizada"},
       {453, 454, K::Numero, "Tipo de controle de ponto"},
       {455, 584, K::Brancos, "Filler"}});
  return r;
}

// Several groups repeat at a fixed step, which allows a position to be checked by arithmetic. The
// pay of month m starts at 163 + 9 * (m - 1), so December is at 262; its hours start at 503 + 3 *
// (m - 1), so December is at 536. The three leaves take 10 columns each from 307: two for the
// reason, four for the start and four for the end.
const TnRegistroLeiaute& LeiauteRaisReg2() {
  using K = KR;
  // The five union blocks from 386 take 22 columns, 14 for the inscription and 8 for the value,
  // one less for the value than in record 1. There are five because the monthly fee appears twice.
  // The admission has eight columns but the termination at 159 only four, so a date with its year
  // does not fit there.
  static const TnRegistroLeiaute r("RAIS registro 2", 584, {
       {1, 6, K::Numero, "Sequência"},
       {7, 20, K::Numero, "Inscrição"},
       {21, 22, K::Codigo, "Prefixo"},
       {23, 23, K::Codigo, "Tipo de registro"},
       {24, 34, K::Numero, "PIS/PASEP"},
       {35, 86, K::Texto, "Nome"},
       {87, 94, K::Numero, "Nascimento"},
       {95, 96, K::Numero, "Nacionalidade"},
       {97, 100, K::Numero, "Ano de chegada"},
       {101, 102, K::Numero, "Grau de instrução"},
       {103, 113, K::Numero, "CPF"},
       {114, 126, K::Codigo, "CTPS número e série"},
       {127, 134, K::Numero, "Admissão"},
       {135, 136, K::Numero, "Tipo de admissão"},
       {137, 145, K::Valor, "Salário contratual"},
       {146, 146, K::Numero, "Tipo de salário"},
       {147, 148, K::Numero, "Horas semanais"},
       {149, 154, K::Numero, "CBO"},
       {155, 156, K::Numero, "Vínculo"},
       {157, 158, K::Numero, "Causa do desligamento"},
       {159, 162, K::Numero, "Desligamento"},
       {163, 171, K::Valor, "Remuneração Janeiro"},
       {172, 180, K::Valor, "Remuneração Fevereiro"},
       {181, 189, K::Valor, "Remuneração Março"},
       {190, 198, K::Valor, "Remuneração Abril"},
       {199, 207, K::Valor, "Remuneração Maio"},
       {208, 216, K::Valor, "Remuneração Junho"},
       {217, 225, K::Valor, "Remuneração Julho"},
       {226, 234, K::Valor, "Remuneração Agosto"},
       {235, 243, K::Valor, "Remuneração Setembro"},
       {244, 252, K::Valor, "Remuneração Outubro"},
       {253, 261, K::Valor, "Remuneração Novembro"},
       {262, 270, K::Valor, "Remuneração Dezembro"},
       {271, 279, K::Valor, "Adiantamento do 13º"},
       {280, 281, K::Numero, "Mês do adiantamento"},
       {282, 290, K::Valor, "Parcela final do 13º"},
       {291, 292, K::Numero, "Mês da parcela final"},
       {293, 293, K::Numero, "Raça/cor"},
       {294, 294, K::Numero, "Pessoa com deficiência"},
       {295, 295, K::Numero, "Tipo de deficiência"},
       {296, 296, K::Numero, "Alvará"},
       {297, 305, K::Valor, "Aviso prévio indenizado"},
       {306, 306, K::Numero, "Sexo"},
       {307, 308, K::Numero, "Primeiro afastamento"},
       {309, 312, K::Numero, "Início do primeiro afastamento"},
       {313, 316, K::Numero, "Fim do primeiro afastamento"},
       {317, 318, K::Numero, "Segundo afastamento"},
       {319, 322, K::Numero, "Início do segundo afastamento"},
       {323, 326, K::Numero, "Fim do segundo afastamento"},
       {327, 328, K::Numero, "Terceiro afastamento"},
       {329, 332, K::Numero, "Início do terceiro afastamento"},
       {333, 336, K::Numero, "Fim do terceiro afastamento"},
       {337, 339, K::Numero, "Dias de afastamento"},
       {340, 347, K::Valor, "Férias indenizadas"},
       {348, 355, K::Valor, "Horas extras indenizadas"},
       {356, 357, K::Numero, "Meses de horas extras"},
       {358, 365, K::Valor, "Acréscimo da data-base"},
       {366, 367, K::Numero, "Meses do acréscimo da data-base"},
       {368, 375, K::Valor, "Outros acréscimos"},
       {376, 377, K::Numero, "Meses de outros acréscimos"},
       {378, 385, K::Valor, "Multa do FGTS"},
       {386, 399, K::Numero, "Sindicato da mensalidade 1"},
       {400, 407, K::Valor, "Mensalidade sindical 1"},
       {408, 421, K::Numero, "Sindicato da mensalidade 2"},
       {422, 429, K::Valor, "Mensalidade sindical 2"},
       {430, 443, K::Numero, "Sindicato da contribuição"},
       {444, 451, K::Valor, "Contribuição sindical"},
       {452, 465, K::Numero, "Sindicato da taxa assistencial"},
       {466, 473, K::Valor, "Taxa assistencial"},
       {474, 487, K::Numero, "Sindicato da contribuição confederativa"},
       {488, 495, K::Valor, "Contribuição confederativa"},
       {496, 502, K::Numero, "Município de trabalho"},
       {503, 505, K::Numero, "Horas trabalhadas Janeiro"},
       {506, 508, K::Numero, "Horas trabalhadas Fevereiro"},
       {509, 511, K::Numero, "Horas trabalhadas Março"},
       {512, 514, K::Numero, "Horas trabalhadas Abril"},
       {515, 517, K::Numero, "Horas trabalhadas Maio"},
       {518, 520, K::Numero, "Horas trabalhadas Junho"},
       {521, 523, K::Numero, "Horas trabalhadas Julho"},
       {524, 526, K::Numero, "Horas trabalhadas Agosto"},
       {527, 529, K::Numero, "Horas trabalhadas Setembro"},
       {530, 532, K::Numero, "Horas trabalhadas Outubro"},
       {533, 535, K::Numero, "Horas trabalhadas Novembro"},
       {536, 538, K::Numero, "Horas trabalhadas Dezembro"},
       {539, 539, K::Numero, "Sindicalizado"},
       {540, 540, K::Numero, "Aprendiz ou gestante"},
       {541, 541, K::Numero, "Trabalho parcial"},
       {542, 542, K::Numero, "Teletrabalho"},
       {543, 543, K::Numero, "Trabalho intermitente"},
       {544, 573, K::Texto, "Matrícula eSocial"},
       {574, 576, K::Numero, "Categoria eSocial"},
       {577, 584, K::Brancos, "Filler"}});
  return r;
}

// Unlike records 1 and 2, the record type is a literal fixed in the table, as is the constant at
// 24, so neither depends on the data. The declarant at 7 and the person responsible at 25 have
// separate inscriptions, which may differ. The prefix carries extra arguments, among them a '0',
// that records 1 and 2 leave out.
const TnRegistroLeiaute& LeiauteRaisReg0() {
  using K = KR;
  static const TnRegistroLeiaute r("RAIS registro 0", 584, {
       {1, 6, K::Numero, "Sequência"},
       {7, 20, K::Numero, "Inscrição do declarante"},
       {21, 22, K::Codigo, "Prefixo do declarante", {}, '0', true},
       {23, 23, K::Literal, "Tipo de registro", "0"},
       {24, 24, K::Literal, "Constante", "1"},
       {25, 38, K::Numero, "Inscrição do responsável"},
       {39, 39, K::Numero, "Tipo de inscrição do responsável"},
       {40, 79, K::Texto, "Nome do responsável"},
       {80, 119, K::Texto, "Endereço"},
       {120, 125, K::Numero, "Número"},
       {126, 146, K::Texto, "Complemento"},
       {147, 165, K::Texto, "Bairro"},
       {166, 173, K::Numero, "CEP"},
       {174, 180, K::Numero, "Código do município"},
       {181, 210, K::Texto, "Nome do município"},
       {211, 212, K::Codigo, "UF"},
       {213, 214, K::Numero, "DDD"},
       {215, 223, K::Numero, "Telefone"},
       {224, 224, K::Codigo, "Indicador de retificação"},
       {225, 232, K::Numero, "Data da retificação"},
       {233, 240, K::Numero, "Data de geração"},
       {241, 285, K::Texto, "E-mail do responsável"},
       {286, 337, K::Texto, "Nome do responsável pelo CPF"},
       {338, 361, K::Brancos, "Brancos"},
       {362, 372, K::Numero, "CPF do responsável"},
       {373, 384, K::Numero, "CREA"},
       {385, 392, K::Numero, "Nascimento do responsável"},
       {393, 584, K::Brancos, "Filler"}});
  return r;
}

// Agrees with the ordinary record 0 up to column 23 and from 25 to 337. It differs in the constant
// at 24, "X" instead of "1", and in the 24 blank columns from 338, which here become "G14", 17
// blanks and "0428". Those last digits equal the record length given to the constructor, so the
// two have to be kept in step. The fields from 362 to 392 are again in the same place.
const TnRegistroLeiaute& LeiauteRaisReg0Generico() {
  using K = KR;
  static const TnRegistroLeiaute r("RAIS registro 0 genérico", 428, {
       {1, 6, K::Numero, "Sequência"},
       {7, 20, K::Numero, "Inscrição do declarante"},
       {21, 22, K::Codigo, "Prefixo do declarante", {}, '0', true},
       {23, 23, K::Literal, "Tipo de registro", "0"},
       {24, 24, K::Literal, "Constante", "X"},
       {25, 38, K::Numero, "Inscrição do responsável"},
       {39, 39, K::Numero, "Tipo de inscrição do responsável"},
       {40, 79, K::Texto, "Nome do responsável"},
       {80, 119, K::Texto, "Endereço"},
       {120, 125, K::Numero, "Número"},
       {126, 146, K::Texto, "Complemento"},
       {147, 165, K::Texto, "Bairro"},
       {166, 173, K::Numero, "CEP"},
       {174, 180, K::Numero, "Código do município"},
       {181, 210, K::Texto, "Nome do município"},
       {211, 212, K::Codigo, "UF"},
       {213, 214, K::Numero, "DDD"},
       {215, 223, K::Numero, "Telefone"},
       {224, 224, K::Codigo, "Indicador de retificação"},
       {225, 232, K::Numero, "Data da retificação"},
       {233, 240, K::Numero, "Data de geração"},
       {241, 285, K::Texto, "E-mail do responsável"},
       {286, 337, K::Texto, "Nome do responsável pelo CPF"},
       {338, 340, K::Literal, "Constante G14", "G14"},
       {341, 357, K::Brancos, "Brancos"},
       {358, 361, K::Literal, "Constante 0428", "0428"},
       {362, 372, K::Numero, "CPF do responsável"},
       {373, 384, K::Numero, "CREA"},
       {385, 392, K::Numero, "Nascimento do responsável"},
       {393, 428, K::Brancos, "Filler"}});
  return r;
}

// Columns 1 to 219 equal those of the ordinary record 1; after them the same field names stand
// elsewhere. The fields from the inscription type to the year move 62 columns to the left, for
// instance the year from 298 to 236, while the legal nature moves from 272 to 249 and now comes
// after the closing date. The e-mail, economic activity, PAT and union fields have no place here.
const TnRegistroLeiaute& LeiauteRaisReg1Generico() {
  using K = KR;
  static const TnRegistroLeiaute r("RAIS registro 1 genérico", 428, {
       {1, 6, K::Numero, "Sequência"},
       {7, 20, K::Numero, "Inscrição"},
       {21, 22, K::Codigo, "Prefixo"},
       {23, 23, K::Codigo, "Tipo de registro"},
       {24, 75, K::Texto, "Nome"},
       {76, 115, K::Texto, "Endereço"},
       {116, 121, K::Numero, "Número"},
       {122, 142, K::Texto, "Complemento"},
       {143, 161, K::Texto, "Bairro"},
       {162, 169, K::Numero, "CEP"},
       {170, 176, K::Numero, "Código do município"},
       {177, 206, K::Texto, "Nome do município"},
       {207, 208, K::Codigo, "UF"},
       {209, 210, K::Numero, "DDD"},
       {211, 219, K::Numero, "Telefone"},
       {220, 220, K::Numero, "Tipo de inscrição"},
       {221, 221, K::Numero, "Sem empregados"},
       {222, 223, K::Zeros, "Constante"},
       {224, 235, K::Numero, "CEI vinculado"},
       {236, 239, K::Numero, "Ano"},
       {240, 240, K::Numero, "Encerramento"},
       {241, 248, K::Numero, "Data de encerramento"},
       {249, 252, K::Numero, "Natureza jurídica"},
       {253, 428, K::Brancos, "Filler"}});
  return r;
}

// Matches the ordinary record 2 up to column 94. Monthly pay is 12 columns wide instead of 9, so
// month m starts at 159 + 12 * (m - 1) and December at 291. The contract salary, both parts of the
// 13th salary and the indemnified notice have 12 columns too, but the termination amounts from 378
// keep 8, so a value that fits one group may not fit the other.
const TnRegistroLeiaute& LeiauteRaisReg2Generico() {
  using K = KR;
  // The stretch from the first leave to the FGTS fine has the same order and widths as in the
  // ordinary record, 38 columns further on: 307 becomes 345 and 385 becomes 423. There is no
  // filler at the end, as the sex field takes column 428, so a wider field has to take its room
  // from another.
  static const TnRegistroLeiaute r("RAIS registro 2 genérico", 428, {
       {1, 6, K::Numero, "Sequência"},
       {7, 20, K::Numero, "Inscrição"},
       {21, 22, K::Codigo, "Prefixo"},
       {23, 23, K::Codigo, "Tipo de registro"},
       {24, 34, K::Numero, "PIS/PASEP"},
       {35, 86, K::Texto, "Nome"},
       {87, 94, K::Numero, "Nascimento"},
       {95, 105, K::Numero, "CPF"},
       {106, 106, K::Brancos, "Branco"},
       {107, 119, K::Codigo, "CTPS número e série"},
       {120, 127, K::Numero, "Admissão"},
       {128, 129, K::Numero, "Tipo de admissão"},
       {130, 141, K::Valor, "Salário contratual"},
       {142, 142, K::Numero, "Tipo de salário"},
       {143, 144, K::Numero, "Horas semanais"},
       {145, 150, K::Numero, "CBO"},
       {151, 152, K::Numero, "Vínculo"},
       {153, 154, K::Numero, "Causa do desligamento"},
       {155, 158, K::Numero, "Desligamento"},
       {159, 170, K::Valor, "Remuneração Janeiro"},
       {171, 182, K::Valor, "Remuneração Fevereiro"},
       {183, 194, K::Valor, "Remuneração Março"},
       {195, 206, K::Valor, "Remuneração Abril"},
       {207, 218, K::Valor, "Remuneração Maio"},
       {219, 230, K::Valor, "Remuneração Junho"},
       {231, 242, K::Valor, "Remuneração Julho"},
       {243, 254, K::Valor, "Remuneração Agosto"},
       {255, 266, K::Valor, "Remuneração Setembro"},
       {267, 278, K::Valor, "Remuneração Outubro"},
       {279, 290, K::Valor, "Remuneração Novembro"},
       {291, 302, K::Valor, "Remuneração Dezembro"},
       {303, 314, K::Valor, "Adiantamento do 13º"},
       {315, 316, K::Numero, "Mês do adiantamento"},
       {317, 328, K::Valor, "Parcela final do 13º"},
       {329, 330, K::Numero, "Mês da parcela final"},
       {331, 342, K::Valor, "Aviso prévio indenizado"},
       {343, 343, K::Numero, "Pessoa com deficiência"},
       {344, 344, K::Numero, "Tipo de deficiência"},
       {345, 346, K::Numero, "Primeiro afastamento"},
       {347, 350, K::Numero, "Início do primeiro afastamento"},
       {351, 354, K::Numero, "Fim do primeiro afastamento"},
       {355, 356, K::Numero, "Segundo afastamento"},
       {357, 360, K::Numero, "Início do segundo afastamento"},
       {361, 364, K::Numero, "Fim do segundo afastamento"},
       {365, 366, K::Numero, "Terceiro afastamento"},
       {367, 370, K::Numero, "Início do terceiro afastamento"},
       {371, 374, K::Numero, "Fim do terceiro afastamento"},
       {375, 377, K::Numero, "Dias de afastamento"},
       {378, 385, K::Valor, "Férias indenizadas"},
       {386, 393, K::Valor, "Horas extras indenizadas"},
       {394, 395, K::Numero, "Meses de horas extras"},
       {396, 403, K::Valor, "Acréscimo da data-base"},
       {404, 405, K::Numero, "Meses do acréscimo da data-base"},
       {406, 413, K::Valor, "Outros acréscimos"},
       {414, 415, K::Numero, "Meses de outros acréscimos"},
       {416, 423, K::Valor, "Multa do FGTS"},
       {424, 424, K::Numero, "Aprendiz ou gestante"},
       {425, 425, K::Numero, "Trabalho parcial"},
       {426, 426, K::Numero, "Teletrabalho"},
       {427, 427, K::Numero, "Trabalho intermitente"},
       {428, 428, K::Numero, "Sexo"}});
  return r;
}

// Closes the ordinary family with two totals of six columns each, so up to 999999 establishments
// and employees fit. The totals depend on the records 1 and 2 already counted, which is why they
// must be known before this record is filled.
const TnRegistroLeiaute& LeiauteRaisReg9() {
  using K = KR;
  static const TnRegistroLeiaute r("RAIS registro 9", 584, {
       {1, 6, K::Numero, "Sequência"},
       {7, 20, K::Numero, "Inscrição"},
       {21, 22, K::Codigo, "Prefixo", {}, '0', true},
       {23, 23, K::Literal, "Tipo de registro", "9"},
       {24, 29, K::Numero, "Estabelecimentos"},
       {30, 35, K::Numero, "Empregados"},
       {36, 584, K::Brancos, "Filler"}});
  return r;
}

// Has the same fields and positions as the ordinary record 9 up to column 35; the filler is what
// differs, 393 columns instead of 549. A change to the totals therefore has to be made in both
// tables.
const TnRegistroLeiaute& LeiauteRaisReg9Generico() {
  using K = KR;
  static const TnRegistroLeiaute r("RAIS registro 9 genérico", 428, {
       {1, 6, K::Numero, "Sequência"},
       {7, 20, K::Numero, "Inscrição"},
       {21, 22, K::Codigo, "Prefixo", {}, '0', true},
       {23, 23, K::Literal, "Tipo de registro", "9"},
       {24, 29, K::Numero, "Estabelecimentos"},
       {30, 35, K::Numero, "Empregados"},
       {36, 428, K::Brancos, "Filler"}});
  return r;
}
